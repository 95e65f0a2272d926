// The embedded shader modules and texts, checked by the Khronos tools: every
// SPIR-V module passes spirv-val (the interlock variant too, which no device
// here runs), each has the stage and resources the devices bind, and the GLSL
// texts compile for OpenGL after the version rewrite the OpenGL device does.
#include "gpu/gs_shaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One folder for the whole run, removed with everything in it when the run ends.
struct TempDir {
    std::string path;
    TempDir() {
        const char* t = std::getenv("TMPDIR");
        std::string tmpl = std::string(t && *t ? t : "/tmp") + "/gs_shaders_test.XXXXXX";
        if (mkdtemp(tmpl.data()))
            path = tmpl;
    }
    ~TempDir() {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

std::string temp_dir() {
    static TempDir dir;
    return dir.path;
}

std::string write_file(const std::string& name, const void* data, size_t bytes) {
    const std::string path = temp_dir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(bytes));
    return path;
}

// Runs a command; its exit status and what it printed.
int run(const std::string& cmd, std::string* output) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    output->clear();
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        output->append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Module {
    const char* name;
    const ps2gpu::SpirvModule* module;
    const char* execution_model; // as spirv-dis prints it
    std::vector<const char*> expected;
};

const std::vector<Module>& modules() {
    static const std::vector<Module> m = {
        {"vert", &ps2gpu::gs_draw_vert, "OpEntryPoint Vertex", {"Location 4", "PushConstant"}},
        {"frag", &ps2gpu::gs_draw_frag, "OpEntryPoint Fragment",
         {"Binding 0", "Binding 1", "Binding 2", "Binding 3", "Binding 4", "Binding 5", "Binding 6",
          "DescriptorSet 0", "R32ui", "PushConstant", "Coherent"}},
        {"frag_il", &ps2gpu::gs_draw_frag_il, "OpEntryPoint Fragment",
         {"PixelInterlockOrderedEXT", "OpBeginInvocationInterlockEXT", "OpEndInvocationInterlockEXT", "Binding 6"}},
        {"tile", &ps2gpu::gs_draw_tile, "OpEntryPoint GLCompute",
         {"LocalSize 16 16 1", "Binding 7", "Binding 8", "Binding 9", "PushConstant"}},
    };
    return m;
}

TEST(GsShaders, EverySpirvModuleValidatesWithItsStageAndBindings) {
    for (const Module& m : modules()) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.module->words, nullptr);
        ASSERT_GT(m.module->bytes, 20u);
        EXPECT_EQ(m.module->bytes % 4, 0u);
        EXPECT_EQ(m.module->words[0], 0x07230203u); // SPIR-V magic
        const std::string path = write_file(std::string(m.name) + ".spv", m.module->words, m.module->bytes);
        std::string out;
        EXPECT_EQ(run(std::string(SPIRV_VAL) + " --target-env vulkan1.2 " + path, &out), 0) << out;
        ASSERT_EQ(run(std::string(SPIRV_DIS) + " " + path, &out), 0) << out;
        EXPECT_NE(out.find(m.execution_model), std::string::npos);
        for (const char* e : m.expected)
            EXPECT_NE(out.find(e), std::string::npos) << e;
    }
    // Only the interlock variant waits on the interlock; only the tile pass
    // reads the vertex and tile buffers.
    std::string out;
    ASSERT_EQ(run(std::string(SPIRV_DIS) + " " + temp_dir() + "/frag.spv", &out), 0);
    EXPECT_EQ(out.find("Interlock"), std::string::npos);
    EXPECT_EQ(out.find("Binding 7"), std::string::npos);
}

// A constant table indexed by a computed value becomes a function-local
// array with an initialiser, which software rasterisers copy for every use
// (once the GS memory tables cost the renderer a factor of thirty); the block
// and column orders are computed instead. No module may hold such an array.
TEST(GsShaders, NoModuleCopiesAConstantArrayPerUse) {
    const std::pair<const char*, const ps2gpu::SpirvModule*> all[] = {
        {"vert", &ps2gpu::gs_draw_vert},       {"frag", &ps2gpu::gs_draw_frag},
        {"frag_il", &ps2gpu::gs_draw_frag_il}, {"tile", &ps2gpu::gs_draw_tile},
        {"frag64", &ps2gpu::gs_draw_frag64},   {"frag_il64", &ps2gpu::gs_draw_frag_il64},
        {"tile64", &ps2gpu::gs_draw_tile64}};
    for (const auto& [name, module] : all) {
        SCOPED_TRACE(name);
        const std::string path = write_file(std::string("arrays_") + name + ".spv", module->words, module->bytes);
        std::string out;
        ASSERT_EQ(run(std::string(SPIRV_DIS) + " " + path, &out), 0) << out;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.find("= OpVariable %_ptr_Function__arr") == std::string::npos)
                continue;
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string t; words >> t;)
                w.push_back(t);
            // result, =, OpVariable, type, Function[, initialiser]
            EXPECT_LE(w.size(), 5u) << line;
        }
    }
}

// The OpenGL device replaces "#version 450" by "#version 430 core" and the
// extra text. glslang takes the interlock layout only from version 450 on in
// OpenGL, so that variant is checked at 450.
TEST(GsShaders, GlslTextsCompileForOpenGl) {
    struct Case {
        const char* name;
        const char* text;
        const char* stage;
        const char* version;
        const char* extra;
    };
    const Case cases[] = {
        {"gl_vert", ps2gpu::gs_draw_vert_glsl, "vert", "#version 430 core\n", ""},
        {"gl_frag", ps2gpu::gs_draw_frag_glsl, "frag", "#version 430 core\n", ""},
        {"gl_frag_il", ps2gpu::gs_draw_frag_glsl, "frag", "#version 450\n", "#define PS2_INTERLOCK 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string src = c.text;
        const size_t at = src.find("#version 450");
        ASSERT_NE(at, std::string::npos);
        src.replace(at, 12, std::string(c.version) + c.extra);
        const std::string path = write_file(std::string(c.name) + "." + c.stage, src.data(), src.size());
        std::string out;
        EXPECT_EQ(run(std::string(GLSLANG) + " " + path, &out), 0) << out;
    }
    // Both stages declare the same constant block.
    const std::string vert = ps2gpu::gs_draw_vert_glsl, frag = ps2gpu::gs_draw_frag_glsl;
    const std::string block = "layout(std140, binding = 0) uniform PC {";
    const size_t v = vert.find(block), f = frag.find(block);
    ASSERT_NE(v, std::string::npos);
    ASSERT_NE(f, std::string::npos);
    EXPECT_EQ(vert.substr(v, vert.find("} pc;", v) - v), frag.substr(f, frag.find("} pc;", f) - f));
}

} // namespace
