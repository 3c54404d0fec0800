// Moves a picture's colours towards one colour, as far as that is opaque. Colours are premultiplied.
precision highp float;
uniform vec4 u_overlayColor;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 color = v_fragmentColor * texture2D(RILL_Texture0, v_texCoord);
    gl_FragColor = vec4(mix(color.rgb, u_overlayColor.rgb * color.a, u_overlayColor.a), color.a);
}
