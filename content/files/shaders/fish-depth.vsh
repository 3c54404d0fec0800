// The vertex shader of an actor, which also tells how far down the fish's canvas each point lies.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_depth;

const float kCanvasHeight = 338.0;

void main() {
    gl_Position = RILL_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_depth = 1.0 - a_position.y / kCanvasHeight;
}
