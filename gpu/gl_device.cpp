// The OpenGL device: an OpenGL 4.3 core context in a hidden window. Images are
// 32-bit unsigned integer textures that the GS pixel pipeline reads and writes
// as storage images, exactly as in the Vulkan device. OpenGL runs commands in
// order, so there is no recording: begin and submit only check for errors and
// place barriers, and read-backs are synchronous.
#define GL_GLEXT_PROTOTYPES 1
#include <dlfcn.h>
#include <link.h>
#include <SDL3/SDL.h>
#include <SDL3/SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gpu/gl_choice.h"
#include "gpu/gpu_device.h"
#include "gpu/gs_shaders.h"
#include "gpu/vk_choice.h"

namespace ps2gpu {

namespace {

// Staging areas are host arrays the front end fills word by word; 1 GiB is
// far above any GS use and keeps one bad count from exhausting the host.
constexpr uint64_t stage_max_words = uint64_t(1) << 28;
// Characters taken from a shader or program log; the buffers are one larger for the terminating
// zero.
constexpr size_t log_max = 2048;
// Pending errors fetched at one check; a lost context may report forever.
constexpr int error_fetch_max = 64;
// Limits the printing only: messages past this number are still counted.
constexpr uint64_t messages_printed_max = 32;

// The entry points the device calls, looked up in this order; each member
// has the type of the function it holds.
#define GL_FUNCTIONS(X)                                                                                            \
    X(GetString) X(GetStringi) X(GetIntegerv) X(GetError) X(Enable) X(Disable) X(Viewport) X(Scissor)              \
    X(PixelStorei) X(ReadPixels) X(Finish) X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexSubImage2D)         \
    X(TexParameteri) X(DrawArrays) X(TexStorage2D) X(BindImageTexture) X(MemoryBarrier) X(CopyImageSubData)         \
    X(GenBuffers) X(DeleteBuffers) X(BindBuffer) X(BufferData) X(BufferSubData) X(BindBufferBase)                   \
    X(GenVertexArrays) X(DeleteVertexArrays) X(BindVertexArray) X(EnableVertexAttribArray) X(VertexAttribPointer)   \
    X(VertexAttribIPointer) X(GenFramebuffers) X(DeleteFramebuffers) X(BindFramebuffer) X(FramebufferTexture2D)     \
    X(FramebufferParameteri) X(ReadBuffer) X(CheckFramebufferStatus) X(CreateShader) X(ShaderSource)                \
    X(CompileShader) X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader) X(CreateProgram) X(AttachShader)           \
    X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(DeleteProgram) X(UseProgram)

// The members stay null until load_functions has run with the context current. The destructor
// relies on that to tell how far a failed start came.
struct Gl {
// The prototypes switched on at the top serve only as types here; decltype does not evaluate them,
// so the calls go through the looked-up pointers.
#define GL_MEMBER(n) decltype(&::gl##n) n = nullptr;
    GL_FUNCTIONS(GL_MEMBER)
#undef GL_MEMBER
    decltype(&::glDebugMessageCallback) DebugMessageCallback = nullptr; // optional
};

struct GImage final : Image {
    GLuint tex = 0;
};

// The cast is unchecked, so an image passed to this device must have come from its own make_image.
GLuint T(Image* im) { return static_cast<GImage*>(im)->tex; }

// The sign tests come first because a negative x would turn into a huge number in the 64-bit sum.
// Empty rectangles fail too. In an image 64 wide, x 60 with w 4 ends at 64 and passes, w 5 does
// not.
bool rect_inside(int x, int y, uint32_t w, uint32_t h, const Image* im) {
    return im && x >= 0 && y >= 0 && w > 0 && h > 0 && uint64_t(x) + w <= im->width &&
           uint64_t(y) + h <= im->height;
}

#if defined(__SANITIZE_ADDRESS__)
std::vector<std::string> loaded_libraries() {
    std::vector<std::string> paths;
    // The main program is listed with an empty name and is skipped; returning 0 keeps the walk
    // going.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

// Under the leak checker: the OpenGL libraries and the driver keep a few
// allocations until exit, and SDL unloads them with the last context, which
// hides where those came from. Kept loaded they are named, and skipped.
void pin_libraries_loaded_since(const std::vector<std::string>& before) {
    for (const std::string& path : loaded_libraries())
        if (std::find(before.begin(), before.end(), path) == before.end())
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void pin_libraries_loaded_since(const std::vector<std::string>&) {}
#endif

// One window, one context and the objects made in it. Work goes stage, begin, copies and draws,
// submit, all between acquire and release. Errors gather in ok_ until submit reports them, and
// dirty_ tells the copies whether shader writes still need a barrier.
class GlDev final : public Dev {
public:
    GlDev() = default;
    ~GlDev() override;
    GlDev(const GlDev&) = delete;
    GlDev& operator=(const GlDev&) = delete;

    bool init(const DevOptions& options, const char* vert, const char* frag, char* error, size_t capacity);

    const char* name() const override { return name_.c_str(); }
    bool interlock() const override { return interlock_; }
    int kind() const override { return glchoice::kind_of(name_.c_str()); }
    uint32_t max_dim() const override { return max_dim_; }
    uint32_t max_viewport() const override { return max_viewport_; }
    uint64_t max_storage() const override { return max_storage_; }
    void acquire() override;
    void release() override;
    Image* make_image(uint32_t w, uint32_t h) override;
    void free_image(Image* image) override;
    uint32_t* stage(Stage s, uint64_t words) override;
    bool ensure(Buf b, uint64_t bytes, bool* grown) override;
    void upload(Buf b, uint64_t offset, const void* data, uint64_t bytes) override;
    void begin() override;
    void stage_to_image(Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y, uint32_t w,
                        uint32_t h) override;
    void image_to_stage(Image* image, int x, int y, uint32_t w, uint32_t h, Stage s, uint64_t offset,
                        uint32_t row_length) override;
    void stage_to_image_scaled(Stage s, uint64_t offset, Image* image, int x, int y, uint32_t w,
                               uint32_t h) override;
    void copy_image(Image* src, Image* dst, int x, int y, uint32_t w, uint32_t h) override;
    void draw(const Pass& pass, const Group* groups, uint64_t count) override;
    bool submit() override;

    static void GLAPIENTRY on_message(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                      const GLchar* message, const void* user);

private:
    bool fail(char* error, size_t capacity, const std::string& why);
    bool load_functions(std::string* missing);
    GLuint compile(GLenum stage, const char* source, const char* extra, std::string* log);
    bool check_errors(const char* where);
    void refuse(const char* what);
    void barrier_if_dirty();
    bool stage_range_ok(Stage s, uint64_t offset, uint32_t row_length, uint32_t w, uint32_t h);
    void write_words(GLuint tex, int x, int y, uint32_t w, uint32_t h, uint32_t row_length, const uint32_t* words);
    GLenum target_of(Buf b) const { return b == Buf::vertices ? GL_ARRAY_BUFFER : GL_SHADER_STORAGE_BUFFER; }

    SDL_ThreadID owner_ = SDL_GetCurrentThreadID(); // the thread that made the device
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool video_ = false;
    // Acquires not yet released. The context is made current at the first one and let go at the
    // last.
    int depth_ = 0;
    Gl gl_;
    std::string name_ = "OpenGL";
    bool interlock_ = false;
    uint32_t max_dim_ = 4096, max_viewport_ = 4096;
    uint64_t max_storage_ = 16 << 20;
    GLuint program_ = 0, vao_ = 0, draw_fbo_ = 0, read_fbo_ = 0, ubo_ = 0;
    // Both arrays are indexed by Buf, and slot 0 is used as the vertex buffer. A size of 0 means
    // that no storage was allocated yet.
    GLuint bufs_[buf_count] = {};
    uint64_t sizes_[buf_count] = {};
    // These areas only grow. Growing one may move it, so a pointer from an earlier stage call for
    // the same area must not be kept across a larger request.
    std::vector<uint32_t> stages_[stage_count];
    std::vector<uint32_t> scratch_;
    // Set by draw: the shaders wrote to images and no full barrier has followed yet.
    bool dirty_ = false;
    // False once an OpenGL error was fetched since the last submit.
    bool ok_ = true;
    uint64_t refusals_ = 0;
};

// The false result lets init report and leave in one statement. A null or zero-sized error buffer
// drops the text, and a text that is too long is cut.
bool GlDev::fail(char* error, size_t capacity, const std::string& why) {
    if (error && capacity)
        snprintf(error, capacity, "%s", why.c_str());
    return false;
}

// Turns down a call with bad arguments before it reaches OpenGL. It leaves errors and ok_ alone,
// so a refusal by itself does not make submit return false; only the first eight are printed.
void GlDev::refuse(const char* what) {
    if (refusals_ < 8)
        fprintf(stderr, "ps2_gpu (OpenGL): %s refused\n", what);
    ++refusals_;
}

void GLAPIENTRY GlDev::on_message(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                                  const void* user) {
    if (type == GL_DEBUG_TYPE_PERFORMANCE || type == GL_DEBUG_TYPE_OTHER ||
        severity == GL_DEBUG_SEVERITY_NOTIFICATION)
        return;
    // The user pointer is the device that init registered. Since init also asks for synchronous
    // output, this runs inside the OpenGL call that caused the message, and the counter needs no
    // lock.
    auto* d = static_cast<GlDev*>(const_cast<void*>(user));
    if (d->messages++ < messages_printed_max)
        fprintf(stderr, "ps2_gpu OpenGL debug: %s\n", glchoice::one_line(message).c_str());
}

// Needs a current context. The macro returns at the first name that is not found, so after a false
// result the later members are still null. The debug callback may be null even on success and is
// tested before use.
bool GlDev::load_functions(std::string* missing) {
#define LOAD_FN(n)                                                                                                 \
    gl_.n = reinterpret_cast<decltype(gl_.n)>(SDL_GL_GetProcAddress("gl" #n));                                     \
    if (!gl_.n) {                                                                                                  \
        *missing = "gl" #n;                                                                                        \
        return false;                                                                                              \
    }
    GL_FUNCTIONS(LOAD_FN)
#undef LOAD_FN
    gl_.DebugMessageCallback =
        reinterpret_cast<decltype(gl_.DebugMessageCallback)>(SDL_GL_GetProcAddress("glDebugMessageCallback"));
    return true;
}

// Returns a shader the caller must delete, or 0 with the reason in *log. The text gets its version
// line replaced and the defines put right after it, because GLSL wants the version before anything
// else.
GLuint GlDev::compile(GLenum stage, const char* source, const char* extra, std::string* log) {
    std::string text;
    // On failure text holds the reason instead of a shader.
    if (!glchoice::shader_text(source, extra, &text)) {
        *log = text;
        return 0;
    }
    GLuint shader = gl_.CreateShader(stage);
    if (!shader) {
        *log = "glCreateShader failed";
        return 0;
    }
    const GLchar* p = text.c_str();
    GLint n = GLint(text.size());
    gl_.ShaderSource(shader, 1, &p, &n);
    gl_.CompileShader(shader);
    GLint status = GL_FALSE;
    gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        // Starts out empty, so a driver that writes no log yields an empty text and not stray
        // bytes.
        char buf[log_max + 1] = "";
        GLsizei len = 0;
        gl_.GetShaderInfoLog(shader, GLsizei(log_max), &len, buf);
        *log = glchoice::one_line(buf);
        gl_.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// OpenGL may hold more than one error flag, so they are fetched until none is left; otherwise an
// old one would be blamed on a later step. Since ok_ stays false, an error found while making an
// image also fails the next submit.
bool GlDev::check_errors(const char* where) {
    bool clean = true;
    for (int i = 0; i < error_fetch_max; ++i) {
        GLenum e = gl_.GetError();
        if (e == GL_NO_ERROR)
            break;
        fprintf(stderr, "ps2_gpu (OpenGL): error 0x%x %s\n", unsigned(e), where);
        ++errors;
        clean = false;
    }
    if (!clean)
        ok_ = false;
    return clean;
}

// Runs once, on a fresh device. Each step needs the ones before it: the entry points need the
// context, the limits need the entry points, the shaders need the extension flags. A failed step
// just returns; make then deletes the device and the destructor frees whatever exists.
bool GlDev::init(const DevOptions& options, const char* vert, const char* frag, char* error, size_t capacity) {
    // 1. Mesa's software rasteriser, when asked for. Done before the first
    // OpenGL library is loaded, which reads these once.
    if (options.software) {
        // The last argument decides who wins: 1 overrides the user's environment, 0 below keeps a
        // value that is already set.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("__GLX_VENDOR_LIBRARY_NAME", "mesa", 0);
        static const char mesa_egl[] = "/usr/share/glvnd/egl_vendor.d/50_mesa.json";
        // Opened only to see that it exists. The variable replaces the normal vendor search, so
        // naming a missing file would leave EGL without a driver.
        if (FILE* f = fopen(mesa_egl, "r")) {
            fclose(f);
            setenv("__EGL_VENDOR_LIBRARY_FILENAMES", mesa_egl, 0);
        }
    }
    // 2-5. Video, a hidden window and its context.
#if defined(__SANITIZE_ADDRESS__)
    const std::vector<std::string> before = loaded_libraries();
#else
    const std::vector<std::string> before;
#endif
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
        return fail(error, capacity, std::string("SDL video: ") + SDL_GetError());
    // Set at once, so that every later failure gives the subsystem back in the destructor.
    video_ = true;
    // These attributes belong to SDL as a whole and not to one window. They are cleared before
    // use, so that no earlier setting leaks in, and again after the context is made or fails, so
    // that none leaks out.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    if (options.validate)
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
    window_ = SDL_CreateWindow("norvane renderer", 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        std::string why = std::string("window: ") + SDL_GetError();
        SDL_GL_ResetAttributes();
        return fail(error, capacity, why);
    }
    context_ = SDL_GL_CreateContext(window_);
    // Copied before the reset, since a further SDL call could replace the error text.
    std::string context_error = context_ ? "" : SDL_GetError();
    SDL_GL_ResetAttributes();
    if (!context_)
        return fail(error, capacity, "no OpenGL 4.3 core context: " + context_error);
    pin_libraries_loaded_since(before);
    if (!SDL_GL_MakeCurrent(window_, context_))
        return fail(error, capacity, std::string("no OpenGL 4.3 core context: ") + SDL_GetError());
    // The new context is current on this thread, which counts as one acquire. The release in make
    // balances it.
    depth_ = 1;

    // 6. Entry points.
    std::string missing;
    if (!load_functions(&missing))
        return fail(error, capacity, "OpenGL function " + missing + " missing");

    // 7-8. Version and name.
    GLint major = 0, minor = 0;
    gl_.GetIntegerv(GL_MAJOR_VERSION, &major);
    gl_.GetIntegerv(GL_MINOR_VERSION, &minor);
    std::string old = glchoice::version_reason(major, minor);
    if (!old.empty())
        return fail(error, capacity, old);
    // Without an answer the name stays "OpenGL", and kind then reports no software rasteriser.
    if (const GLubyte* r = gl_.GetString(GL_RENDERER))
        name_ = reinterpret_cast<const char*>(r);

    // 9. Extensions: interlock and debug output.
    bool has_interlock = false, has_debug = false, has_fp64 = false;
    GLint extensions = 0;
    gl_.GetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    // A core profile has no single extension string, so the names are fetched one by one. The
    // flags are only ever switched on, so their order does not matter.
    for (GLint i = 0; i < extensions; ++i) {
        const char* e = reinterpret_cast<const char*>(gl_.GetStringi(GL_EXTENSIONS, GLuint(i)));
        if (!e)
            continue;
        has_interlock |= std::strcmp(e, "GL_ARB_fragment_shader_interlock") == 0;
        has_debug |= std::strcmp(e, "GL_KHR_debug") == 0;
        has_fp64 |= std::strcmp(e, "GL_ARB_gpu_shader_fp64") == 0;
    }
    // The option can switch the interlock off but cannot force it on. The result also picks the
    // shader variant below, so both must agree.
    interlock_ = has_interlock && !options.no_interlock;
    if (options.validate && has_debug && gl_.DebugMessageCallback) {
        gl_.Enable(GL_DEBUG_OUTPUT);
        gl_.Enable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        gl_.DebugMessageCallback(&GlDev::on_message, this);
    }

    // 10. Limits.
    glchoice::DriverLimits d{};
    // This query writes two values, width and height, and needs an array.
    GLint viewport[2] = {0, 0};
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &d.texture);
    gl_.GetIntegerv(GL_MAX_FRAMEBUFFER_WIDTH, &d.framebuffer_w);
    gl_.GetIntegerv(GL_MAX_FRAMEBUFFER_HEIGHT, &d.framebuffer_h);
    gl_.GetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    gl_.GetIntegerv(GL_MAX_SHADER_STORAGE_BLOCK_SIZE, &d.storage_block);
    d.viewport_w = viewport[0];
    d.viewport_h = viewport[1];
    glchoice::Limits l = glchoice::limits(d);
    max_dim_ = l.max_dim;
    max_viewport_ = l.max_viewport;
    max_storage_ = l.max_storage;
    if (!glchoice::limits_usable(l))
        return fail(error, capacity, "OpenGL limits below 2048");

    // 11. The GS pixel pipeline.
    std::string log;
    GLuint vs = compile(GL_VERTEX_SHADER, vert, nullptr, &log);
    if (!vs)
        return fail(error, capacity, "vertex shader: " + log);
    // With 64-bit floats the values are interpolated exactly as the CPU renderer does.
    std::string defines = interlock_ ? "#define PS2_INTERLOCK 1\n" : "";
    if (has_fp64)
        defines += "#define GS_EXACT 1\n";
    // With interlock and 64-bit floats both defines are passed, one per line; with neither, null
    // is passed and the text gets only its new version line.
    GLuint fs = compile(GL_FRAGMENT_SHADER, frag, defines.empty() ? nullptr : defines.c_str(), &log);
    if (!fs) {
        gl_.DeleteShader(vs);
        return fail(error, capacity, "fragment shader: " + log);
    }
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vs);
    gl_.AttachShader(program_, fs);
    gl_.LinkProgram(program_);
    // The program still holds both shaders, so deleting them here only marks them, and they go
    // away with the program. That also covers a failed link.
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint linked = GL_FALSE;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char buf[log_max + 1] = "";
        GLsizei len = 0;
        gl_.GetProgramInfoLog(program_, GLsizei(log_max), &len, buf);
        return fail(error, capacity, "shader link: " + glchoice::one_line(buf));
    }

    // 12. Buffers, the constants block, the two framebuffers and the vertex layout.
    gl_.GenBuffers(buf_count, bufs_);
    gl_.GenBuffers(1, &ubo_);
    gl_.BindBuffer(GL_UNIFORM_BUFFER, ubo_);
    // Sized once for good; draw only rewrites the contents.
    gl_.BufferData(GL_UNIFORM_BUFFER, sizeof(PassConstants), nullptr, GL_DYNAMIC_DRAW);
    gl_.BindBuffer(GL_UNIFORM_BUFFER, 0);
    gl_.GenFramebuffers(1, &draw_fbo_);
    gl_.GenFramebuffers(1, &read_fbo_);
    gl_.GenVertexArrays(1, &vao_);
    gl_.BindVertexArray(vao_);
    // Each attribute pointer remembers the buffer bound at the time of the call, so the vertex
    // buffer must be bound before the layout is set. When ensure grows it later, the buffer keeps
    // its name and the layout stays valid.
    gl_.BindBuffer(GL_ARRAY_BUFFER, bufs_[0]);
    gl_.BufferData(GL_ARRAY_BUFFER, 64 << 10, nullptr, GL_DYNAMIC_DRAW);
    sizes_[0] = 64 << 10;
    const GLsizei stride = sizeof(Vertex);
    for (GLuint a = 0; a < 5; ++a)
        gl_.EnableVertexAttribArray(a);
    // The offsets follow the fields of Vertex: two floats take bytes 0 to 7, four floats 8 to 23,
    // two integers sit at 24 and 28, and four floats start at 32. A change to that struct must be
    // repeated here. Attributes 2 and 3 use the integer call, so their bits reach the shader
    // without conversion to float.
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    gl_.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8));
    gl_.VertexAttribIPointer(2, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<const void*>(24));
    gl_.VertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<const void*>(28));
    gl_.VertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(32));
    gl_.BindVertexArray(0);
    gl_.BindBuffer(GL_ARRAY_BUFFER, 0);

    // 13. Anything the driver disliked so far.
    if (!check_errors("at creation"))
        return fail(error, capacity, "OpenGL errors at creation");
    ok_ = true;
    return true;
}

// Also cleans up after an init that stopped half way: null entry points are skipped, and OpenGL
// ignores names that are 0. The order matters, objects first, then the context, the window and the
// video subsystem. Images are not tracked here; their owner must call free_image before the device
// goes.
GlDev::~GlDev() {
    if (context_) {
        // Deletes act on the current context, and after the last release none of this device's is
        // current.
        if (SDL_GL_GetCurrentContext() != context_)
            SDL_GL_MakeCurrent(window_, context_);
        if (gl_.DeleteProgram && program_)
            gl_.DeleteProgram(program_);
        if (gl_.DeleteBuffers) {
            gl_.DeleteBuffers(buf_count, bufs_);
            gl_.DeleteBuffers(1, &ubo_);
        }
        if (gl_.DeleteFramebuffers) {
            gl_.DeleteFramebuffers(1, &draw_fbo_);
            gl_.DeleteFramebuffers(1, &read_fbo_);
        }
        if (gl_.DeleteVertexArrays)
            gl_.DeleteVertexArrays(1, &vao_);
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DestroyContext(context_);
    }
    if (window_)
        SDL_DestroyWindow(window_);
    if (video_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Calls may nest: of two acquires only the first switches the context, and only the second release
// lets it go. A context can be current on one thread at a time, so another thread must wait for
// that last release.
void GlDev::acquire() {
    if (depth_++ == 0 && SDL_GL_GetCurrentContext() != context_)
        SDL_GL_MakeCurrent(window_, context_);
}

void GlDev::release() {
    // The first test keeps a surplus release from taking the count below zero.
    if (depth_ > 0 && --depth_ == 0) {
        SDL_GL_MakeCurrent(window_, nullptr);
        // SDL keeps the current context in its per-thread data, which a thread
        // SDL did not start must free itself before it ends; the next acquire
        // makes it again.
        if (SDL_GetCurrentThreadID() != owner_)
            SDL_CleanupTLS();
    }
}

// ---- images, staging areas and buffers ----

Image* GlDev::make_image(uint32_t w, uint32_t h) {
    if (w == 0 || h == 0 || w > max_dim_ || h > max_dim_) {
        refuse("image size");
        return nullptr;
    }
    auto* im = new (std::nothrow) GImage;
    if (!im)
        return nullptr;
    im->width = w;
    im->height = h;
    gl_.GenTextures(1, &im->tex);
    gl_.BindTexture(GL_TEXTURE_2D, im->tex);
    // Fixed storage with one level, whose format must match the one draw names when it binds the
    // image. The contents are undefined until something is written.
    gl_.TexStorage2D(GL_TEXTURE_2D, 1, GL_R32UI, GLsizei(w), GLsizei(h));
    // Integer textures cannot be filtered; with the default linear filters this one would count as
    // incomplete.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    // Running out of video memory shows up only as an OpenGL error, so a texture name alone does
    // not prove that storage exists.
    if (!check_errors("making an image")) {
        gl_.DeleteTextures(1, &im->tex);
        delete im;
        return nullptr;
    }
    return im;
}

void GlDev::free_image(Image* image) {
    if (!image)
        return;
    GLuint tex = T(image);
    gl_.DeleteTextures(1, &tex);
    delete static_cast<GImage*>(image);
}

// Returns an area of at least the asked number of words, or null. Words already there are kept and
// new ones are zero. Stale words from an earlier use remain, so the caller must write all it wants
// copied.
uint32_t* GlDev::stage(Stage s, uint64_t words) {
    int i = int(s);
    if (i < 0 || i >= stage_count || words > stage_max_words) {
        refuse("staging area size");
        return nullptr;
    }
    std::vector<uint32_t>& v = stages_[i];
    try {
        if (v.size() < words)
            v.resize(words, 0);
        // An empty vector may return a null pointer, which would look like a failure; a request
        // for 0 words therefore still gets one.
        if (v.empty())
            v.resize(1, 0);
    } catch (const std::bad_alloc&) {
        refuse("staging area size");
        return nullptr;
    }
    return v.data();
}

// Growing replaces the storage and loses the old contents, so a caller that sees *grown set must
// upload everything again. *grown is not touched when the buffer is already large enough, so it
// has to be initialised by the caller.
bool GlDev::ensure(Buf b, uint64_t bytes, bool* grown) {
    int i = int(b);
    if (i < 0 || i >= buf_count)
        return false;
    if (bufs_[i] && sizes_[i] >= bytes && sizes_[i] > 0)
        return true;
    // Every buffer is bound whole as a storage buffer, so none may pass the block limit.
    uint64_t size = vkchoice::grown_size(sizes_[i], std::max<uint64_t>(bytes, 16), max_storage_);
    // Zero is the answer for a size past the limit. At least 16 bytes are asked for, so even a
    // request for 0 bytes creates the storage that draw insists on.
    if (size == 0) {
        fprintf(stderr, "ps2_gpu (OpenGL): buffer %d of %llu bytes refused: the limit is %llu\n", i,
                (unsigned long long)bytes, (unsigned long long)max_storage_);
        return false;
    }
    if (grown)
        *grown = true;
    GLenum target = target_of(b);
    gl_.BindBuffer(target, bufs_[i]);
    gl_.BufferData(target, GLsizeiptr(size), nullptr, GL_DYNAMIC_DRAW);
    gl_.BindBuffer(target, 0);
    if (!check_errors("growing a buffer"))
        return false;
    sizes_[i] = size;
    return true;
}

void GlDev::upload(Buf b, uint64_t offset, const void* data, uint64_t bytes) {
    int i = int(b);
    // The end is tested by subtraction because offset plus bytes could wrap. In a buffer of
    // 4194304 bytes, offset 4186113 leaves 8191, so 8192 bytes are dropped whole, without a
    // message.
    if (i < 0 || i >= buf_count || bytes == 0 || !data || offset > sizes_[i] || bytes > sizes_[i] - offset)
        return;
    GLenum target = target_of(b);
    gl_.BindBuffer(target, bufs_[i]);
    gl_.BufferSubData(target, GLintptr(offset), GLsizeiptr(bytes), data);
    gl_.BindBuffer(target, 0);
}

// ---- transfers ----

void GlDev::begin() {
    // Picks up errors left by calls made since the last check, such as uploads, so that they are
    // printed under their own place. They still fail the coming submit.
    check_errors("before begin");
}

void GlDev::barrier_if_dirty() {
    if (!dirty_)
        return;
    // Shader writes to images are not ordered with later texture updates, copies or read-backs by
    // themselves. Without this a copy could miss pixels just drawn.
    gl_.MemoryBarrier(GL_ALL_BARRIER_BITS);
    dirty_ = false;
}

// The words a w x h copy with rows `row_length` apart (0: w) reaches lie in the area.
bool GlDev::stage_range_ok(Stage s, uint64_t offset, uint32_t row_length, uint32_t w, uint32_t h) {
    int i = int(s);
    if (i < 0 || i >= stage_count)
        return false;
    uint64_t row = row_length ? row_length : w;
    if (row < w)
        return false;
    // The last row needs only w words, not a whole row length: 16 by 48 words in rows of 64 end at
    // 47 * 64 + 16 = 3024. The height must be at least 1, or the subtraction goes wrong; the
    // callers make sure of that by testing the rectangle first.
    uint64_t end = offset + (uint64_t(h) - 1) * row + w;
    return end <= stages_[i].size();
}

// Writes host words into a rectangle; a row length of 0 means rows packed w apart. Callers have
// checked the range and placed the barrier.
void GlDev::write_words(GLuint tex, int x, int y, uint32_t w, uint32_t h, uint32_t row_length,
                        const uint32_t* words) {
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, GLint(row_length));
    gl_.BindTexture(GL_TEXTURE_2D, tex);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, GLsizei(w), GLsizei(h), GL_RED_INTEGER, GL_UNSIGNED_INT, words);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    // Pixel store settings stay with the context, so the row length is put back for the next
    // transfer.
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlDev::stage_to_image(Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y, uint32_t w,
                           uint32_t h) {
    if (!rect_inside(x, y, w, h, image) || !stage_range_ok(s, offset, row_length, w, h)) {
        refuse("copy from a staging area");
        return;
    }
    barrier_if_dirty();
    write_words(T(image), x, y, w, h, row_length, stages_[int(s)].data() + offset);
}

void GlDev::image_to_stage(Image* image, int x, int y, uint32_t w, uint32_t h, Stage s, uint64_t offset,
                           uint32_t row_length) {
    // The rectangle is tested first, since the range test relies on a height above 0.
    if (!rect_inside(x, y, w, h, image) || !stage_range_ok(s, offset, row_length, w, h)) {
        refuse("copy into a staging area");
        return;
    }
    barrier_if_dirty();
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo_);
    // The texture is read through a framebuffer, as ReadPixels takes its source from there.
    gl_.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, T(image), 0);
    gl_.ReadBuffer(GL_COLOR_ATTACHMENT0);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.PixelStorei(GL_PACK_ROW_LENGTH, GLint(row_length));
    // With no pack buffer bound, the call returns only when the words are in host memory. The area
    // can be read as soon as this method is done.
    gl_.ReadPixels(x, y, GLsizei(w), GLsizei(h), GL_RED_INTEGER, GL_UNSIGNED_INT, stages_[int(s)].data() + offset);
    gl_.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    // A texture still attached here would stay alive after free_image deleted its name.
    gl_.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Stretches a block of 64 by 32 words over the rectangle by picking the nearest source word,
// without blending, because the words may not be colours that can be averaged. An empty rectangle
// is no error and does nothing.
void GlDev::stage_to_image_scaled(Stage s, uint64_t offset, Image* image, int x, int y, uint32_t w, uint32_t h) {
    if (w == 0 || h == 0)
        return;
    if (!rect_inside(x, y, w, h, image) || !stage_range_ok(s, offset, 64, 64, 32)) {
        refuse("scaled copy");
        return;
    }
    const uint32_t* block = stages_[int(s)].data() + offset;
    try {
        scratch_.resize(uint64_t(w) * h);
    } catch (const std::bad_alloc&) {
        refuse("scaled copy");
        return;
    }
    for (uint32_t j = 0; j < h; ++j) {
        // Multiplying before dividing keeps the index in range: for h 64, row 63 reads 63 * 32 /
        // 64 = 31, the last one. Columns work alike: for w 128, column 5 reads 5 * 64 / 128 = 2.
        const uint32_t* row = block + 64 * (uint64_t(j) * 32 / h);
        uint32_t* out = scratch_.data() + uint64_t(j) * w;
        for (uint32_t i = 0; i < w; ++i)
            out[i] = row[uint64_t(i) * 64 / w];
    }
    barrier_if_dirty();
    write_words(T(image), x, y, w, h, 0, scratch_.data());
}

// Copies between the same coordinates of both images, so the rectangle must fit in each. Both have
// the same format, and the words arrive unchanged.
void GlDev::copy_image(Image* src, Image* dst, int x, int y, uint32_t w, uint32_t h) {
    if (!rect_inside(x, y, w, h, src) || !rect_inside(x, y, w, h, dst)) {
        refuse("image copy");
        return;
    }
    if (src == dst)
        return; // the same rectangle onto itself
    barrier_if_dirty();
    gl_.CopyImageSubData(T(src), GL_TEXTURE_2D, 0, x, y, 0, T(dst), GL_TEXTURE_2D, 0, x, y, 0, GLsizei(w),
                         GLsizei(h), 1);
}

// ---- drawing ----

void GlDev::draw(const Pass& pass, const Group* groups, uint64_t count) {
    // Null groups count as none. All checks come before the first OpenGL call, so a refused pass
    // leaves images and state untouched.
    if (!groups)
        count = 0;
    // Counted from the allocated size, not from what was uploaded; the caller must have filled the
    // vertices its groups name.
    uint64_t vertices = sizes_[0] / sizeof(Vertex);
    for (uint64_t g = 0; g < count; ++g)
        if (uint64_t(groups[g].first) + groups[g].count > vertices) {
            refuse("draw group past the vertex buffer");
            return;
        }
    const char* why = nullptr;
    if (!pass.frame || !pass.z)
        why = "pass without frame or Z image";
    else if (pass.width == 0 || pass.height == 0 || pass.width > max_viewport_ || pass.height > max_viewport_)
        why = "pass viewport size";
    // Stops at the first reason found, so that one is reported.
    for (int b = 0; !why && b < 5; ++b)
        if (sizes_[b] == 0)
            why = "pass before its buffers exist";
    if (why) {
        refuse(why);
        return;
    }
    // Scissor kept within the image space, as the Vulkan device does.
    int64_t x0 = std::max<int64_t>(pass.scissor.x, 0), y0 = std::max<int64_t>(pass.scissor.y, 0);
    int64_t x1 = std::min<int64_t>(int64_t(pass.scissor.x) + pass.scissor.w, max_dim_);
    int64_t y1 = std::min<int64_t>(int64_t(pass.scissor.y) + pass.scissor.h, max_dim_);
    // A scissor wholly outside becomes empty, as OpenGL rejects negative sizes. One at x -8 with
    // width 64 covers 0 to 56.
    if (x1 < x0)
        x1 = x0;
    if (y1 < y0)
        y1 = y0;

    // Placed whatever dirty_ says: this pass may read what the previous one drew, and uploads must
    // be seen as well.
    gl_.MemoryBarrier(GL_ALL_BARRIER_BITS);
    gl_.UseProgram(program_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_UNIFORM_BUFFER, ubo_);
    gl_.BufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(PassConstants), &pass.constants);
    gl_.BindBuffer(GL_UNIFORM_BUFFER, 0);
    gl_.BindBufferBase(GL_UNIFORM_BUFFER, 0, ubo_);
    gl_.BindImageTexture(0, T(pass.frame), 0, GL_FALSE, 0, GL_READ_WRITE, GL_R32UI);
    gl_.BindImageTexture(1, T(pass.z), 0, GL_FALSE, 0, GL_READ_WRITE, GL_R32UI);
    // Without a separate image the Z image fills this unit, so the shader never has an unbound one
    // declared.
    gl_.BindImageTexture(5, T(pass.hd ? pass.hd : pass.z), 0, GL_FALSE, 0, GL_READ_ONLY, GL_R32UI);
    // The binding numbers here and above must match those in the shader texts; images and storage
    // buffers are numbered in one sequence.
    gl_.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, bufs_[int(Buf::prims)]);
    gl_.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 3, bufs_[int(Buf::gs_memory)]);
    gl_.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 4, bufs_[int(Buf::cluts)]);
    gl_.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 6, bufs_[int(Buf::hd_texels)]);
    gl_.BindBufferBase(GL_SHADER_STORAGE_BUFFER, 7, bufs_[int(Buf::vertices)]);
    // This framebuffer has no attachments: the shaders write through the bound images. The default
    // size takes the place of an attachment's size and bounds the area that is rasterised.
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_fbo_);
    gl_.FramebufferParameteri(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_DEFAULT_WIDTH, GLint(pass.width));
    gl_.FramebufferParameteri(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_DEFAULT_HEIGHT, GLint(pass.height));
    gl_.Viewport(0, 0, GLsizei(pass.width), GLsizei(pass.height));
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(GLint(x0), GLint(y0), GLsizei(x1 - x0), GLsizei(y1 - y0));
    for (uint64_t g = 0; g < count; ++g) {
        // A group may overlap the pixels of an earlier one and has to read its results, so a
        // barrier goes between them: three groups get two. Primitives within a group get none,
        // which is why overlapping ones are sorted into separate groups beforehand.
        if (g)
            gl_.MemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
        if (groups[g].count)
            gl_.DrawArrays(GL_TRIANGLES, GLint(groups[g].first), GLsizei(groups[g].count));
    }
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BindVertexArray(0);
    gl_.UseProgram(0);
    // The last group's writes have no barrier after them yet; the next copy, draw or submit places
    // it.
    dirty_ = true;
}

// Reports everything since the previous submit, then starts afresh: an error seen in begin makes
// this one false, but the next can be true again. It does not wait for the drawing to finish.
bool GlDev::submit() {
    barrier_if_dirty();
    bool before = ok_;
    bool clean = check_errors("in a submission");
    ok_ = true;
    return before && clean;
}

Dev* make(const DevOptions& options, const char* vert, const char* frag, char* error, size_t capacity) {
    auto* d = new (std::nothrow) GlDev;
    if (!d) {
        if (error && capacity)
            snprintf(error, capacity, "%s", "out of memory");
        return nullptr;
    }
    // The reason is already in error when init fails, and the delete frees what init had made.
    if (!d->init(options, vert, frag, error, capacity)) {
        delete d;
        return nullptr;
    }
    // Returned with no context current, so another thread may use it next.
    d->release();
    return d;
}

} // namespace

Dev* make_opengl(const DevOptions& options, char* error, size_t capacity) {
    return make(options, gs_draw_vert_glsl, gs_draw_frag_glsl, error, capacity);
}

Dev* glchoice::make_opengl_from(const DevOptions& options, const char* vertex_source, const char* fragment_source,
                                char* error, size_t capacity) {
    return make(options, vertex_source, fragment_source, error, capacity);
}

} // namespace ps2gpu
