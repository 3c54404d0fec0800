// Paints whatever the texture covers in one colour.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
uniform vec3 u_changeColor;

void main() {
    gl_FragColor = vec4(u_changeColor, 1.0) * texture2D(RILL_Texture0, v_texCoord).a;
}
