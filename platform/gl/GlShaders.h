#pragma once
#include <string_view>

namespace platform::glshaders {

// Shared by GLSL ES 3.00 and GLSL 3.30 core: only the version line differs.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

inline constexpr std::string_view kFragment = R"(
precision mediump float;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_greyscale;
uniform float u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(u_texture, v_uv) * u_color * v_color;
    if (u_lit > 0.5) {
        float len = length(v_normal);
        float diffuse = len > 0.0 ? max(dot(v_normal / len, -u_lightDirection), 0.0) : 1.0;
        c.rgb *= u_ambientColor + u_lightColor * diffuse;
    }
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), clamp(u_greyscale, 0.0, 1.0));
    fragColor = c;
}
)";

// Unlit and not greyed: what the lit program gives with u_lit 0 and
// u_greyscale 0, for a fraction of the work per pixel (a software rasteriser
// pays for every fragment of a full-screen dim). It follows kVertex, whose
// normal it leaves unread.
inline constexpr std::string_view kFlatFragment = R"(
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_uv) * u_color * v_color;
}
)";

} // namespace platform::glshaders
