// Brings a picture back out of u_overlayColor over u_ChangeTime seconds, counted from the frame u_CurrentFrame.
precision highp float;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec4 u_overlayColor;
uniform float u_frameInterval;
uniform int u_CurrentFrame;
uniform float u_ChangeTime;

void main() {
    vec4 color = texture2D(RILL_Texture0, v_texCoord) * v_fragmentColor;
    float progress = clamp((RILL_Time.y - float(u_CurrentFrame) * u_frameInterval) / u_ChangeTime, 0.0, 1.0);
    gl_FragColor = vec4(mix(color.rgb, u_overlayColor.rgb * color.a, u_overlayColor.a * (1.0 - progress)), color.a);
}
