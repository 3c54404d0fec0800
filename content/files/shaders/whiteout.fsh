// Turns a picture white over u_ChangeTime seconds, counted from the frame u_CurrentFrame.
precision highp float;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform float u_frameInterval;
uniform int u_CurrentFrame;
uniform float u_ChangeTime;

void main() {
    vec4 color = texture2D(RILL_Texture0, v_texCoord) * v_fragmentColor;
    float elapsed = RILL_Time.y - float(u_CurrentFrame) * u_frameInterval;
    // Colours are premultiplied, so white is the alpha itself.
    gl_FragColor = mix(color, vec4(color.a), clamp(elapsed / u_ChangeTime, 0.0, 1.0));
}
