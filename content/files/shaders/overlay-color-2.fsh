// Lights the fish with the colour of its pond. The tint is whole below the depth u_opacityStartY, and thins out to
// the colour's alpha at u_opacityEndY.
precision highp float;
uniform vec4 u_overlayColor;
uniform float u_opacityStartY;
uniform float u_opacityEndY;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_depth;

const float kWholeTint = 0.12;

void main() {
    vec4 color = v_fragmentColor * texture2D(RILL_Texture0, v_texCoord);
    float submerged = clamp((v_depth - u_opacityEndY) / max(u_opacityStartY - u_opacityEndY, 0.001), 0.0, 1.0);
    float tint = kWholeTint * mix(u_overlayColor.a, 1.0, submerged);
    gl_FragColor = vec4(color.rgb * mix(vec3(1.0), u_overlayColor.rgb, tint), color.a);
}
