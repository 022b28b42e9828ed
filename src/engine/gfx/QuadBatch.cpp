/*
 * Turns rectangles and four-cornered shapes into clipped quads, gathers them in memory and draws
 * them with indexed GL calls. AddRect and AddCorners cut against the clip rectangle first and then
 * take room from NextQuad, which flushes when the texture changes or the batch is full. Flush
 * uploads the gathered vertices and picks one of two shader programs by whether a quad among them
 * has an effect. The constructor binds both buffers and sets the vertex layout and the blending
 * once, and Flush relies on that state still being in force. Tints and clear colours are
 * premultiplied to suit the blending.
 */
#include "engine/gfx/QuadBatch.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace morvane {
namespace {

// As many as 16-bit indices reach.
constexpr int kBatchQuads = 16384;

// Two pairs share each vec4: corner holds the position and then the texture coordinates,
// projection the scale and then the offset.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
attribute vec4 tint;
attribute vec2 effects;
uniform vec4 projection;
varying vec2 vUv;
varying vec4 vTint;
varying vec2 vEffects;
void main() {
  gl_Position = vec4(corner.xy * projection.xy + projection.zw, 0.0, 1.0);
  vUv = corner.zw;
  vTint = tint;
  vEffects = effects;
})";

constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vTint;
)";

constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, vUv) * vTint; }";

// Grey comes first and flash second, so a full flash is white whatever the grey. White is
// texel.aaa because the texel counts as premultiplied: at alpha 0.5, white is 0.5 in each channel.
constexpr const char* kEffectsShader = R"(
varying vec2 vEffects;
void main() {
  vec4 texel = texture2D(picture, vUv);
  vec3 color = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vEffects.x);
  gl_FragColor = vec4(mix(color, texel.aaa, vEffects.y), texel.a) * vTint;
})";

// Both programs use these locations, so one vertex layout serves either of them.
enum VertexAttribute { kCornerAttribute, kTintAttribute, kEffectsAttribute };

// Zero, negative values and NaN give 0, and values above 1 give 255. 0.5 becomes 127.5 + 0.5 =
// 128.
uint8_t ChannelByte(float value) {
  // The value is above 0 where it is rounded, so adding a half and cutting off rounds it.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

void AttachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: GL keeps it while it is attached and frees it along with the
  // program.
  glDeleteShader(shader);
}

// Cuts the span from `from` to `to` (in either order) to [low, high], moving its texture coordinates along.
bool ClipSpan(float& from, float& to, float& uvFrom, float& uvTo, float low, float high) {
  // A mirrored span is turned round together with its texture coordinates, so the picture stays
  // mirrored.
  if (from > to) {
    std::swap(from, to);
    std::swap(uvFrom, uvTo);
  }
  // The negated form also rejects NaN. Since from < to holds afterwards, the slope never divides
  // by zero.
  if (!(from < high && to > low && from < to && low < high)) return false;
  if (from >= low && to <= high) return true;
  // The span 0 to 100 with coordinates 0 to 1, cut to 25 to 50, has a slope of 0.01 and ends up
  // with 0.25 to 0.5. The coordinates have to move before from and to are overwritten.
  const float slope = (uvTo - uvFrom) / (to - from);
  uvFrom += std::max(low - from, 0.0f) * slope;
  uvTo -= std::max(to - high, 0.0f) * slope;
  from = std::max(from, low);
  to = std::min(to, high);
  return true;
}

// A quad cut by the four sides of a rectangle has at most eight corners.
struct ClipPolygon {
  std::array<QuadBatch::Corner, 8> corners;
  size_t count = 0;

  void Add(const QuadBatch::Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  // Keeps the side on which (position[axis] - limit) has the sign of `side`.
  ClipPolygon Cut(int axis, float limit, float side) const {
    ClipPolygon kept;
    for (size_t i = 0; i < count; ++i) {
      const QuadBatch::Corner &from = corners[i], &to = corners[(i + 1) % count];
      const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
      if (fromDepth >= 0) kept.Add(from);
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      // The two ends lie on different sides here, so the divisor is not 0. From -2 to 6 with limit
      // 0 and side 1, t is -2 / -8 = 0.25, which lands on 0.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
    return kept;
  }
};

}  // namespace

unsigned CreateTexture(int width, int height, const void* pixels, bool hasAlpha) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  const GLenum format = hasAlpha ? GL_RGBA : GL_RGB;
  // OpenGL ES 2 requires the internal format to equal the pixel format, hence the same value
  // twice.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

QuadBatch::Ink::Ink(const Paint& paint) {
  const Color color = paint.tint;
  const float alpha = Clamp01(color.a);
  // Red at alpha 0.5 becomes 128, 0, 0, 128. When additive it is 128, 0, 0, 0, and the blend
  // function then adds it without dimming what lies below.
  tint = {ChannelByte(color.r * alpha), ChannelByte(color.g * alpha), ChannelByte(color.b * alpha),
          ChannelByte(paint.additive ? 0 : alpha)};
  effects = {ChannelByte(paint.grey), ChannelByte(paint.flash), 0, 0};
}

QuadBatch::Program QuadBatch::Link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  AttachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentSource});
  // Locations take effect at the next link, so they are bound before it.
  glBindAttribLocation(program, kCornerAttribute, "corner");
  glBindAttribLocation(program, kTintAttribute, "tint");
  glBindAttribLocation(program, kEffectsAttribute, "effects");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile makes the link fail too, so this one check covers both steps.
  if (!linked) throw std::runtime_error("The graphics driver cannot compile the game's shaders.");
  return {program, glGetUniformLocation(program, "projection")};
}

QuadBatch::QuadBatch()
    : plain_(Link(kPlainShader)), withEffects_(Link(kEffectsShader)), vertices_(size_t{kBatchQuads} * 4) {
  std::vector<uint16_t> indices;
  indices.reserve(size_t{kBatchQuads} * 6);
  for (int quad = 0; quad < kBatchQuads; ++quad) {
    // Two triangles share the diagonal from corner 0 to corner 2. The highest index is 16383 * 4 +
    // 3 = 65535, which just fits.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // GL records the buffer bound at the time of the call, so vertexBuffer_ must be bound first.
  // Byte attributes are normalised: 255 reaches the shader as 1.
  const auto describe = [](VertexAttribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(kCornerAttribute, 4, GL_FLOAT, offsetof(Vertex, corner));
  describe(kTintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink.tint));
  describe(kEffectsAttribute, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, ink.effects));

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(plain_.id);
  glDeleteProgram(withEffects_.id);
}

void QuadBatch::SetTarget(unsigned framebuffer, Vec2 size) {
  // The gathered quads belong to the old target and projection, so they must go out before either
  // changes.
  Flush();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  // Target y 0 maps to 1 in the window and to -1 in a texture. In a window 200 high, y 200 gives
  // 200 * -0.01 + 1 = -1, the bottom edge.
  const float down = framebuffer == 0 ? -1 : 1;
  projection_ = {2 / size.x, 2 * down / size.y, -1, -down};
}

void QuadBatch::Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The caller must fill all four vertices before asking for another quad, since that may flush.
QuadBatch::Vertex* QuadBatch::NextQuad(unsigned texture, Ink ink) {
  if (texture != texture_ || quadCount_ == kBatchQuads) Flush();
  texture_ = texture;
  // This has to follow the flush, which resets the flag. One quad with grey or flash moves its
  // whole batch to the effects program, where zeros leave the other quads unchanged.
  usesEffects_ |= (ink.effects[0] | ink.effects[1]) != 0;
  return &vertices_[size_t{4} * quadCount_++];
}

void QuadBatch::AddRect(unsigned texture, const Affine& transform, const Rect& dest, const Rect& uv, Ink ink,
                        const Rect& clip) {
  Vec2 min = transform.Apply(dest.Min()), max = transform.Apply(dest.Max()), uvMin = uv.Min(), uvMax = uv.Max();
  // Once rotated or skewed, the sides no longer run along the clip's, and min and max are merely
  // opposite corners, so the shape is cut as a polygon.
  if (transform.b != 0 || transform.c != 0) {
    AddCorners(texture,
               {{{min, uvMin},
                 {transform.Apply({dest.Max().x, dest.y}), {uvMax.x, uvMin.y}},
                 {max, uvMax},
                 {transform.Apply({dest.x, dest.Max().y}), {uvMin.x, uvMax.y}}}},
               ink, clip);
    return;
  }
  if (!ClipSpan(min.x, max.x, uvMin.x, uvMax.x, clip.x, clip.Max().x)) return;
  if (!ClipSpan(min.y, max.y, uvMin.y, uvMax.y, clip.y, clip.Max().y)) return;
  Vertex* quad = NextQuad(texture, ink);
  quad[0] = {{min, uvMin}, ink};
  quad[1] = {{{max.x, min.y}, {uvMax.x, uvMin.y}}, ink};
  quad[2] = {{max, uvMax}, ink};
  quad[3] = {{{min.x, max.y}, {uvMin.x, uvMax.y}}, ink};
}

void QuadBatch::AddCorners(unsigned texture, const std::array<Corner, 4>& corners, Ink ink, const Rect& clip) {
  ClipPolygon shape;
  bool inside = true;
  for (const Corner& corner : corners) {
    shape.Add(corner);
    inside &= clip.Contains(corner.position);
  }
  // The limits are left, right, top and bottom in turn; a side of 1 keeps what lies above the
  // limit, -1 what lies below.
  if (!inside) shape = shape.Cut(0, clip.x, 1).Cut(0, clip.Max().x, -1).Cut(1, clip.y, 1).Cut(1, clip.Max().y, -1);
  // Fans out from corner 0, two triangles to a quad. Five corners give 0, 1, 2, 3 and then 0, 3,
  // 4, 4, whose second triangle has no area. Fewer than three corners draw nothing.
  for (size_t first = 1; first + 1 < shape.count; first += 2) {
    Vertex* quad = NextQuad(texture, ink);
    quad[0] = {shape.corners[0], ink};
    for (size_t i = 0; i < 3; ++i) quad[i + 1] = {shape.corners[std::min(first + i, shape.count - 1)], ink};
  }
}

void QuadBatch::Flush() {
  if (quadCount_ == 0) return;
  const Program& program = usesEffects_ ? withEffects_ : plain_;
  glUseProgram(program.id);
  glUniform4fv(program.projection, 1, projection_.data());
  // CreateTexture leaves its own texture bound, so the batch's is bound anew for each draw.
  glBindTexture(GL_TEXTURE_2D, texture_);
  // A new store each time: writing into the one that the renderer may still read from would wait for it.
  const auto bytes = static_cast<GLsizeiptr>(size_t{4} * quadCount_ * sizeof(Vertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
  glDrawElements(GL_TRIANGLES, quadCount_ * 6, GL_UNSIGNED_SHORT, nullptr);
  ++stats.drawCalls;
  stats.quads += quadCount_;
  quadCount_ = 0;
  usesEffects_ = false;
}

}  // namespace morvane
