// The renderer's three programs, GLSL ES 1.00. Positions arrive in design points and
// u_designToClip = (2 / design width, 2 / design height) maps them onto the whole viewport.
#pragma once
#include <GLES2/gl2.h>

namespace kapur {

// Attribute locations shared by both programs.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kCoordinateAttribute = 1;  // texture coordinate, or disc-local position
constexpr GLuint kColourAttribute = 2;

// Textured quads; colour quads sample a white texel. Colours are premultiplied.
constexpr const char* kQuadVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
uniform vec2 u_designToClip;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_designToClip - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
}
)";

constexpr const char* kQuadFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
// Atlas pages are 2048 texels a side: medium precision cannot address single texels there.
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying vec2 v_texCoord;
#endif
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
}
)";

// Quads whose every corner is opaque white: the texels as they are. Kept apart from the
// program above because a shader that only samples is the software rasteriser's fastest path
// (a full-screen background at one texel a pixel: about two thirds of the time).
constexpr const char* kCopyFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying vec2 v_texCoord;
#endif
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Discs: a_disc = (x, y, radius) in pixels relative to the disc's centre, so the edge is
// smoothed over one pixel at any scale.
constexpr const char* kDotVertexShader = R"(
attribute vec2 a_position;
attribute vec3 a_disc;
attribute vec4 a_colour;
uniform vec2 u_designToClip;
varying vec3 v_disc;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_designToClip - 1.0, 0.0, 1.0);
    v_disc = a_disc;
    v_colour = a_colour;
}
)";

constexpr const char* kDotFragmentShader = R"(
precision mediump float;
varying vec3 v_disc;
varying vec4 v_colour;
void main() {
    float coverage = clamp(v_disc.z - length(v_disc.xy) + 0.5, 0.0, 1.0);
    gl_FragColor = v_colour * coverage;
}
)";

}  // namespace kapur
