// The Vulkan device: one instance, one queue, one command buffer and one fence.
// Images are storage images of 32-bit words in the general layout; the GS pixel
// pipeline runs in the fragment shader (or the compute tile pass) and reaches
// every pixel through them, so no attachment, window or swapchain exists.
#include <dlfcn.h>
#include <link.h>
#include <vulkan/vulkan.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gpu/gpu_device.h"
#include "gpu/gs_shaders.h"
#include "gpu/vk_choice.h"

namespace ps2gpu {

namespace {

using vkchoice::MemoryUse;

// Failed calls are printed with the call's own text.
#define VK_TRY(call) check((call), #call)

// Serves with work_access as both sides of the general barriers, so one barrier orders the shader
// and copy writes recorded so far against whatever shader pass or copy comes next, without
// tracking which of them it was.
constexpr VkPipelineStageFlags work_stages =
    VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT | VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT;
constexpr VkAccessFlags work_access = VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_SHADER_WRITE_BIT |
                                      VK_ACCESS_TRANSFER_READ_BIT | VK_ACCESS_TRANSFER_WRITE_BIT;
// Sizes of the upload ring: 64 KiB when staging is forced, 4 MiB normally, 64 MiB once the
// replacement texel buffer itself is larger than 4 MiB. An upload bigger than the ring still
// works, but is split, with a submit and a wait each time the ring is full.
constexpr uint64_t ring_small = 64 << 10;
constexpr uint64_t ring_normal = 4 << 20;
constexpr uint64_t ring_large = 64 << 20;
// Words of stretched blocks gathered before they are copied out (64 MiB).
constexpr size_t scaled_max_words = size_t(16) << 20;
// The descriptor pools are sized from this: 8 sets x 3 images = 24 and 8 x 5 buffers = 40 for
// drawing, 8 x 7 buffers = 56 for the tile pass. Each pass uses up one set until the next fresh
// begin(), so a recording holds at most eight passes of each kind. Change the pool sizes along
// with it.
constexpr uint32_t sets_per_pool = 8;
// Staging areas are host memory the front end writes word by word; 1 GiB is
// far above any GS use and keeps one bad count from exhausting the host.
constexpr uint64_t stage_max_words = uint64_t(1) << 28;

// A buffer with its own memory allocation. A null map means the host cannot write it directly and
// uploads have to go through the ring. The size is the one asked for, not the possibly larger
// allocation. Copying the struct copies the handles without sharing ownership, so just one copy
// may be passed to destroy_buffer.
struct Buffer {
    VkBuffer buf = VK_NULL_HANDLE;
    VkDeviceMemory mem = VK_NULL_HANDLE;
    void* map = nullptr;
    uint64_t size = 0;
};

// The image behind the Image pointers handed to the front end. The general flag turns true when
// the first layout change is recorded; until then the contents are undefined.
struct VImage final : Image {
    VkImage img = VK_NULL_HANDLE;
    VkDeviceMemory mem = VK_NULL_HANDLE;
    VkImageView view = VK_NULL_HANDLE;
    bool general = false;
};

// An unchecked downcast: it holds as long as the images given to this device came from its own
// make_image.
VImage* V(Image* im) { return static_cast<VImage*>(im); }

// One pending piece of an upload: bytes waiting at ring_offset in the ring, bound for dst_offset
// in buffer number buf. The buffer is kept as an index, not a handle, so the handle is looked up
// only when the copy is recorded.
struct RingCopy {
    int buf;
    uint64_t ring_offset, dst_offset, bytes;
};

// One stretched block waiting in scaled_words_. The region's bufferOffset is a byte offset into
// that array, which stays valid because the whole array is copied to the start of one host buffer.
struct ScaledCopy {
    VImage* dst;
    VkBufferImageCopy region;
};

bool has_extension(const std::vector<VkExtensionProperties>& list, const char* name) {
    for (const auto& e : list)
        if (strcmp(e.extensionName, name) == 0)
            return true;
    return false;
}

uint64_t now_ns() {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Rectangle (x, y, w, h) lies inside a w_max x h_max image and is not empty.
bool rect_inside(int x, int y, uint32_t w, uint32_t h, uint32_t w_max, uint32_t h_max) {
    // The sums are made in 64 bits so that a huge width cannot wrap round and pass. With w_max
    // 4096, x = 4090 and w = 6 fit exactly, while w = 7 gives 4097 and is rejected. The signed
    // coordinates are tested for below zero before they are widened.
    return x >= 0 && y >= 0 && w > 0 && h > 0 && uint64_t(x) + w <= w_max && uint64_t(y) + h <= h_max;
}

#if defined(__SANITIZE_ADDRESS__)
// Under the leak checker: the software driver and the validation layer keep a
// few allocations until exit, and the loader unloads them with the instance,
// which hides where those came from. Kept loaded they are named, and skipped.
void pin_driver_libraries() {
    // The paths are gathered during the walk and opened after it, so the list of loaded objects is
    // not touched from inside the dl_iterate_phdr callback.
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* base = info->dlpi_name ? strrchr(info->dlpi_name, '/') : nullptr;
            if (base && (strcmp(base + 1, "libvulkan_lvp.so") == 0 ||
                         strcmp(base + 1, "libVkLayer_khronos_validation.so") == 0))
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &paths);
    // RTLD_NOLOAD loads nothing new; it finds the library already in memory, and RTLD_NODELETE
    // then marks that one to stay when its last handle is closed. The returned handle is not
    // needed afterwards.
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void pin_driver_libraries() {}
#endif

class VkDev final : public Dev {
public:
    VkDev() = default;
    ~VkDev() override;
    VkDev(const VkDev&) = delete;
    VkDev& operator=(const VkDev&) = delete;

    bool init(const DevOptions& options, char* error, size_t capacity);

    const char* name() const override { return name_.c_str(); }
    bool interlock() const override { return interlock_; }
    int kind() const override { return kind_; }
    uint64_t vram_mib() const override { return vram_mib_; }
    void info(Ps2GpuInfo* out) const override;
    uint32_t max_dim() const override { return max_dim_; }
    uint32_t max_viewport() const override { return max_viewport_; }
    uint64_t max_storage() const override { return max_storage_; }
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
    // False on a device with interlock, where the tile pass is not built, and also where building
    // it failed. Callers can use it to choose between draw and draw_tiles.
    bool tiles() const override { return tile_pipeline_ != VK_NULL_HANDLE; }
    void draw_tiles(const Pass& pass, uint32_t tiles) override;
    bool submit() override;
    bool submit_async() override;

    static VKAPI_ATTR VkBool32 VKAPI_CALL on_message(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
                                                     VkDebugUtilsMessageTypeFlagsEXT type,
                                                     const VkDebugUtilsMessengerCallbackDataEXT* data, void* user);

private:
    bool check(VkResult r, const char* call);
    bool fail_init(char* error, size_t capacity, const char* why);
    void refuse(const char* what);
    bool pick_physical(bool software);
    void read_facts(bool no_interlock);
    bool make_layouts_and_pipeline();
    void make_tile_pass();
    VkShaderModule make_module(const SpirvModule& m);
    bool make_buffer(Buffer& b, uint64_t size, VkBufferUsageFlags usage, bool host_read, bool device_local);
    void destroy_buffer(Buffer& b);
    bool make_ring(uint64_t size);
    void wait_pending();
    bool finish(bool wait);
    void ensure_recording();
    void barrier(VkPipelineStageFlags src, VkAccessFlags src_access, VkPipelineStageFlags dst,
                 VkAccessFlags dst_access);
    void full_barrier_if_needed();
    void to_general(VImage* im);
    void record_copies();
    void flush_ring();
    void end_scaled();
    bool stage_range_ok(Stage s, uint64_t offset, uint32_t row_length, uint32_t w, uint32_t h);
    void copy_stage(bool to_image, Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y,
                    uint32_t w, uint32_t h);
    VkDescriptorSet next_set(VkDescriptorPool pool, VkDescriptorSetLayout layout, std::vector<VkDescriptorSet>& sets,
                             uint32_t& used);
    bool prepare_pass(const Pass& pass, bool tile_pass);
    void write_set(VkDescriptorSet set, const Pass& pass, bool tile_pass);

    VkInstance instance_ = VK_NULL_HANDLE;
    VkDebugUtilsMessengerEXT messenger_ = VK_NULL_HANDLE;
    VkPhysicalDevice phys_ = VK_NULL_HANDLE;
    VkDevice dev_ = VK_NULL_HANDLE;
    VkQueue queue_ = VK_NULL_HANDLE;
    // Fetched from the device in init, which fails when either one is null, so draw calls them
    // without a test.
    PFN_vkCmdBeginRendering begin_rendering_ = nullptr;
    PFN_vkCmdEndRendering end_rendering_ = nullptr;
    int family_ = -1;
    VkPhysicalDeviceMemoryProperties memory_{};
    std::string name_;
    bool interlock_ = false;
    bool robust_ = false;
    bool float64_ = false; // exact interpolation in 64-bit floats
    int kind_ = 0;
    uint64_t vram_mib_ = 0;
    uint32_t vendor_id_ = 0, device_id_ = 0;
    std::string driver_name_;
    bool memory_budget_ = false;
    uint32_t max_dim_ = 4096, max_viewport_ = 4096;
    // Placeholders until read_facts puts in the device's limits. The storage limit, 134217728
    // bytes here, bounds every buffer that ensure makes, and the group limit bounds the tile count
    // of one dispatch.
    uint64_t max_storage_ = 128 << 20;
    uint32_t max_groups_x_ = 65535;

    // Staging areas, indexed by Stage. They are host memory the front end writes and reads through
    // the pointer from stage(), and the copies to and from images use them directly.
    Buffer stages_[stage_count];
    // Shader buffers, indexed by Buf. The indices matter to write_set, whose table maps bindings
    // to them, and to draw, which takes its vertices from index 0.
    Buffer bufs_[buf_count];
    Buffer ring_;
    // Uploads written into the ring but not yet recorded. Outside a recording they gather here
    // until begin() records them; during one, upload records each piece at once, so the list is
    // then empty between calls.
    std::vector<RingCopy> copies_;
    uint64_t ring_offset_ = 0;
    // When set, make_buffer leaves device-local buffers unmapped even where the host could map
    // them, which sends their uploads through the ring.
    bool staged_ = false;

    VkDescriptorSetLayout dsl_ = VK_NULL_HANDLE;
    VkDescriptorPool dpool_ = VK_NULL_HANDLE;
    // Sets allocated so far, kept for the life of the pool. The first sets_used_ of them belong to
    // the current recording; the rest are free to be rewritten.
    std::vector<VkDescriptorSet> sets_;
    uint32_t sets_used_ = 0;
    VkPipelineLayout layout_ = VK_NULL_HANDLE;
    VkPipeline pipeline_ = VK_NULL_HANDLE;
    VkDescriptorSetLayout dsl_c_ = VK_NULL_HANDLE;
    VkDescriptorPool dpool_c_ = VK_NULL_HANDLE;
    std::vector<VkDescriptorSet> sets_c_;
    uint32_t sets_used_c_ = 0;
    VkPipelineLayout layout_c_ = VK_NULL_HANDLE;
    VkPipeline tile_pipeline_ = VK_NULL_HANDLE;
    VkCommandPool cpool_ = VK_NULL_HANDLE;
    VkCommandBuffer cmd_ = VK_NULL_HANDLE;
    VkFence fence_ = VK_NULL_HANDLE;

    // True from begin() to finish(). While it is true fence_pending_ is false, because begin()
    // waits for the earlier submission before it resets the one command buffer they share.
    bool recording_ = false;
    // Set once a recorded command may have touched memory that the next one needs, and cleared
    // when a barrier has covered everything so far. A command that finds it set puts a full
    // barrier before itself.
    bool barrier_needed_ = false;
    // A submission from submit_async has not been waited for yet. Until wait_pending has run, the
    // GPU may still be using the command buffer, the ring, the staging areas and the descriptor
    // sets.
    bool fence_pending_ = false;
    // Set on the first VK_ERROR_DEVICE_LOST and not cleared again; from then on finish() ends
    // recordings without submitting them.
    bool lost_ = false;
    unsigned refusals_ = 0;

    // Scaled copies: the blocks stretched on the host by the copy rule, then
    // copied from host buffers that live until the GPU has read them (reused
    // after the next wait).
    std::vector<uint32_t> scaled_words_;
    // The requests in call order, pointing at their place in scaled_words_. They are emptied
    // together with the words, since the offsets mean nothing without them.
    std::vector<ScaledCopy> scaled_copies_;
    // The first scaled_bufs_used_ buffers are referred to by the current recording; those after
    // them are free. Buffers are kept and reused rather than destroyed, so their number settles at
    // the most that one recording needed.
    std::vector<Buffer> scaled_bufs_;
    size_t scaled_bufs_used_ = 0;
};

// Every result other than VK_SUCCESS counts as a failure here, the positive status codes included,
// so calls where VK_INCOMPLETE is acceptable are tested by their sign instead. The error count
// goes up even for a repeated device loss whose message is held back, so callers can still see
// that something failed.
bool VkDev::check(VkResult r, const char* call) {
    if (r == VK_SUCCESS)
        return true;
    ++errors;
    if (r == VK_ERROR_DEVICE_LOST) {
        // Everything after a lost device fails the same way: say it once.
        if (lost_)
            return false;
        lost_ = true;
    }
    fprintf(stderr, "ps2_gpu (Vulkan): %s failed (VkResult %d)\n", call, int(r));
    return false;
}

// For requests that are rejected before they reach Vulkan. Just the first eight are printed, so a
// bad request repeated every frame does not flood the log. Unlike check(), this leaves the error
// count alone.
void VkDev::refuse(const char* what) {
    if (refusals_ < 8)
        fprintf(stderr, "ps2_gpu (Vulkan): %s refused\n", what);
    ++refusals_;
}

bool VkDev::fail_init(char* error, size_t capacity, const char* why) {
    if (error && capacity)
        snprintf(error, capacity, "%s", why);
    return false;
}

VKAPI_ATTR VkBool32 VKAPI_CALL VkDev::on_message(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
                                                 VkDebugUtilsMessageTypeFlagsEXT type,
                                                 const VkDebugUtilsMessengerCallbackDataEXT* data, void* user) {
    // Every image lives in the general layout by design; the layer's advice
    // to use the transfer layouts for copies is no fault.
    if (type == VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT && data && data->pMessageIdName &&
        strcmp(data->pMessageIdName, "UNASSIGNED-CoreValidation-DrawState-InvalidImageLayout") == 0)
        return VK_FALSE;
    // Severities are ordered bits, so this takes warnings and errors. The user pointer is the
    // VkDev set in init, whose message count the caller can read.
    if (severity >= VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT) {
        auto* d = static_cast<VkDev*>(user);
        ++d->messages;
        fprintf(stderr, "ps2_gpu Vulkan validation: %s\n", data && data->pMessage ? data->pMessage : "");
    }
    // VK_FALSE lets the Vulkan call that triggered the message go on; VK_TRUE would make it fail.
    return VK_FALSE;
}

// Builds everything in dependency order and stops at the first failure with a reason in error.
// Nothing is undone here: handles not yet made stay null, and make_vulkan deletes the object,
// whose destructor frees what exists. The order matters, because read_facts sets the family,
// interlock, robustness and float flags that the device, the shaders and the tile pass are then
// built from.
bool VkDev::init(const DevOptions& options, char* error, size_t capacity) {
    // 1. Instance, with the validation layer when asked for and installed.
    VkApplicationInfo app{VK_STRUCTURE_TYPE_APPLICATION_INFO};
    app.pApplicationName = "norvane";
    app.apiVersion = VK_API_VERSION_1_3;
    VkDebugUtilsMessengerCreateInfoEXT dm{VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT};
    dm.messageSeverity = VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
    dm.messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT |
                     VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT;
    dm.pfnUserCallback = &VkDev::on_message;
    dm.pUserData = this;
    const char* layer = "VK_LAYER_KHRONOS_validation";
    const char* debug_ext = VK_EXT_DEBUG_UTILS_EXTENSION_NAME;
    bool validation = false;
    if (options.validate) {
        uint32_t n = 0;
        vkEnumerateInstanceLayerProperties(&n, nullptr);
        std::vector<VkLayerProperties> layers(n);
        // A result of zero or above also accepts VK_INCOMPLETE, which is positive: the list is
        // then short but usable. If the layer is not found, the device runs without validation
        // rather than failing.
        if (n && vkEnumerateInstanceLayerProperties(&n, layers.data()) >= 0)
            for (uint32_t i = 0; i < n; ++i)
                validation |= strcmp(layers[i].layerName, layer) == 0;
    }
    VkInstanceCreateInfo ic{VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO};
    ic.pApplicationInfo = &app;
    if (validation) {
        // Chaining the messenger description here also reports faults in vkCreateInstance and
        // vkDestroyInstance themselves, which the separate messenger object cannot cover because
        // it exists only between the two.
        ic.pNext = &dm;
        ic.enabledLayerCount = 1;
        ic.ppEnabledLayerNames = &layer;
        ic.enabledExtensionCount = 1;
        ic.ppEnabledExtensionNames = &debug_ext;
    }
    if (vkCreateInstance(&ic, nullptr, &instance_) != VK_SUCCESS) {
        // The destructor tests this handle, so it must be null after a failed call.
        instance_ = VK_NULL_HANDLE;
        return fail_init(error, capacity, "vkCreateInstance failed");
    }
    pin_driver_libraries();
    if (validation) {
        auto create = reinterpret_cast<PFN_vkCreateDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance_, "vkCreateDebugUtilsMessengerEXT"));
        if (create && create(instance_, &dm, nullptr, &messenger_) != VK_SUCCESS)
            messenger_ = VK_NULL_HANDLE;
    }

    // 2. Physical device.
    if (!pick_physical(options.software != 0))
        return fail_init(error, capacity, "no Vulkan 1.3 device with dynamic rendering and fragment stores");

    // 3. Facts of the chosen device.
    read_facts(options.no_interlock != 0);

    // 4. Logical device.
    float priority = 1.0f;
    VkDeviceQueueCreateInfo qi{VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO};
    qi.queueFamilyIndex = uint32_t(family_);
    qi.queueCount = 1;
    qi.pQueuePriorities = &priority;
    // These feature structs form a chain, f2 to f13 to il, that is read by vkCreateDevice, so they
    // have to stay in scope until that call. The interlock struct and its extension go in together
    // or not at all, as the feature may be named only when the extension is enabled.
    VkPhysicalDeviceFragmentShaderInterlockFeaturesEXT il{
        VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FRAGMENT_SHADER_INTERLOCK_FEATURES_EXT};
    il.fragmentShaderPixelInterlock = VK_TRUE;
    VkPhysicalDeviceVulkan13Features f13{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES};
    f13.dynamicRendering = VK_TRUE;
    if (interlock_)
        f13.pNext = &il;
    VkPhysicalDeviceFeatures2 f2{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2};
    f2.pNext = &f13;
    f2.features.fragmentStoresAndAtomics = VK_TRUE;
    // Out-of-range reads of a bad record then read zero instead of faulting.
    f2.features.robustBufferAccess = robust_ ? VK_TRUE : VK_FALSE;
    f2.features.shaderFloat64 = float64_ ? VK_TRUE : VK_FALSE;
    const char* il_ext = VK_EXT_FRAGMENT_SHADER_INTERLOCK_EXTENSION_NAME;
    VkDeviceCreateInfo dc{VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO};
    dc.pNext = &f2;
    dc.queueCreateInfoCount = 1;
    dc.pQueueCreateInfos = &qi;
    if (interlock_) {
        dc.enabledExtensionCount = 1;
        dc.ppEnabledExtensionNames = &il_ext;
    }
    if (vkCreateDevice(phys_, &dc, nullptr, &dev_) != VK_SUCCESS) {
        dev_ = VK_NULL_HANDLE;
        return fail_init(error, capacity, "vkCreateDevice failed");
    }

    // 5. Queue and the dynamic rendering entry points.
    vkGetDeviceQueue(dev_, uint32_t(family_), 0, &queue_);
    begin_rendering_ = reinterpret_cast<PFN_vkCmdBeginRendering>(vkGetDeviceProcAddr(dev_, "vkCmdBeginRendering"));
    end_rendering_ = reinterpret_cast<PFN_vkCmdEndRendering>(vkGetDeviceProcAddr(dev_, "vkCmdEndRendering"));
    if (!begin_rendering_ || !end_rendering_)
        return fail_init(error, capacity, "vkCmdBeginRendering not available");

    // 6. Command objects.
    VkCommandPoolCreateInfo cp{VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO};
    // Allows the single command buffer to be reset on its own, which begin() does for each new
    // recording.
    cp.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    cp.queueFamilyIndex = uint32_t(family_);
    if (!VK_TRY(vkCreateCommandPool(dev_, &cp, nullptr, &cpool_)))
        return fail_init(error, capacity, "Vulkan resource creation failed");
    VkCommandBufferAllocateInfo ca{VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO};
    ca.commandPool = cpool_;
    ca.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    ca.commandBufferCount = 1;
    if (!VK_TRY(vkAllocateCommandBuffers(dev_, &ca, &cmd_)))
        return fail_init(error, capacity, "Vulkan resource creation failed");
    // Made unsignalled. Each submission signals it, and it is reset straight after the wait, so it
    // is ready for the next submission.
    VkFenceCreateInfo fi{VK_STRUCTURE_TYPE_FENCE_CREATE_INFO};
    if (!VK_TRY(vkCreateFence(dev_, &fi, nullptr, &fence_)))
        return fail_init(error, capacity, "Vulkan resource creation failed");

    // 7 to 9. Layouts, shader modules and the graphics pipeline.
    if (!make_layouts_and_pipeline())
        return fail_init(error, capacity, "Vulkan resource creation failed");

    // 10. The tile pass replaces interlock where there is none.
    if (!interlock_)
        make_tile_pass();
    return true;
}

// Collects the facts of every physical device, lets vkchoice::pick_device choose, and stores the
// winner's handle and name. The refusals are printed even when a device is found, which shows why
// a better-looking one was passed over.
bool VkDev::pick_physical(bool software) {
    uint32_t n = 0;
    if (vkEnumeratePhysicalDevices(instance_, &n, nullptr) < 0 || n == 0)
        return false;
    std::vector<VkPhysicalDevice> list(n);
    if (vkEnumeratePhysicalDevices(instance_, &n, list.data()) < 0)
        return false;
    // The second call may return fewer devices than the first one counted; the arrays below follow
    // the smaller number.
    list.resize(n);
    std::vector<VkPhysicalDeviceProperties> props(n);
    std::vector<vkchoice::DeviceFacts> facts(n);
    for (uint32_t i = 0; i < n; ++i) {
        vkGetPhysicalDeviceProperties(list[i], &props[i]);
        vkchoice::DeviceFacts& f = facts[i];
        f.name = props[i].deviceName;
        f.api_version = props[i].apiVersion;
        f.type = int(props[i].deviceType);
        // Both stay false for a device older than 1.3, which pick_device refuses by its version
        // before it looks at them.
        f.dynamic_rendering = f.fragment_stores = false;
        if (VK_API_VERSION_MAJOR(f.api_version) > 1 ||
            (VK_API_VERSION_MAJOR(f.api_version) == 1 && VK_API_VERSION_MINOR(f.api_version) >= 3)) {
            VkPhysicalDeviceVulkan13Features f13{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES};
            VkPhysicalDeviceFeatures2 f2{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2};
            f2.pNext = &f13;
            vkGetPhysicalDeviceFeatures2(list[i], &f2);
            f.dynamic_rendering = f13.dynamicRendering == VK_TRUE;
            f.fragment_stores = f2.features.fragmentStoresAndAtomics == VK_TRUE;
        }
    }
    std::string refusals;
    int best = vkchoice::pick_device(facts.data(), n, software, &refusals);
    size_t at = 0;
    while (at < refusals.size()) {
        // Each refusal ends in a newline, so the search finds one on every turn and the loop moves
        // past it to the next line.
        size_t end = refusals.find('\n', at);
        fprintf(stderr, "ps2_gpu (Vulkan): %s\n", refusals.substr(at, end - at).c_str());
        at = end + 1;
    }
    if (best < 0)
        return false;
    phys_ = list[size_t(best)];
    name_ = props[size_t(best)].deviceName;
    return true;
}

// Fills the limits and capability flags that the rest of the class works by. It creates nothing on
// the device, and must run after pick_physical and before the logical device is made. The
// no_interlock option leaves interlock_ false even on hardware that has it, which makes init build
// the tile pass instead.
void VkDev::read_facts(bool no_interlock) {
    vkGetPhysicalDeviceMemoryProperties(phys_, &memory_);
    const char* staged = getenv("PS2_VK_STAGED_UPLOADS");
    if (staged)
        staged_ = vkchoice::staged_uploads(staged);

    VkPhysicalDeviceDriverProperties driver{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DRIVER_PROPERTIES};
    VkPhysicalDeviceProperties2 p2{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2};
    p2.pNext = &driver;
    vkGetPhysicalDeviceProperties2(phys_, &p2);
    const VkPhysicalDeviceProperties& p = p2.properties;
    const VkPhysicalDeviceLimits& lim = p.limits;
    // The least of three limits, as one number has to serve for image sizes and for the render
    // area in draw. With an image limit of 32768 and framebuffer limits of 16384, images stop at
    // 16384.
    max_dim_ = std::min({lim.maxImageDimension2D, lim.maxFramebufferWidth, lim.maxFramebufferHeight});
    max_viewport_ = std::min(lim.maxViewportDimensions[0], lim.maxViewportDimensions[1]);
    max_storage_ = lim.maxStorageBufferRange;
    max_groups_x_ = lim.maxComputeWorkGroupCount[0];
    switch (p.deviceType) {
    case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU: kind_ = 2; break;
    case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU: kind_ = 3; break;
    case VK_PHYSICAL_DEVICE_TYPE_CPU: kind_ = 1; break;
    default: kind_ = 0; break;
    }
    uint64_t local = 0;
    // Total size of the device-local heaps in MiB, so 8 GiB gives 8192. This is capacity, not free
    // memory; info() works out the free part separately.
    for (uint32_t i = 0; i < memory_.memoryHeapCount; ++i)
        if (memory_.memoryHeaps[i].flags & VK_MEMORY_HEAP_DEVICE_LOCAL_BIT)
            local += memory_.memoryHeaps[i].size;
    vram_mib_ = local >> 20;
    vendor_id_ = p.vendorID;
    device_id_ = p.deviceID;
    driver_name_.assign(driver.driverName, strnlen(driver.driverName, VK_MAX_DRIVER_NAME_SIZE));

    uint32_t n = 0;
    vkEnumerateDeviceExtensionProperties(phys_, nullptr, &n, nullptr);
    std::vector<VkExtensionProperties> ext(n);
    // On failure the list is emptied, which makes every extension look absent, so no optional
    // feature is switched on from a half-read list.
    if (n && vkEnumerateDeviceExtensionProperties(phys_, nullptr, &n, ext.data()) < 0)
        n = 0;
    ext.resize(n);
    memory_budget_ = has_extension(ext, VK_EXT_MEMORY_BUDGET_EXTENSION_NAME);

    uint32_t nf = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(phys_, &nf, nullptr);
    std::vector<VkQueueFamilyProperties> families(nf);
    vkGetPhysicalDeviceQueueFamilyProperties(phys_, &nf, families.data());
    // The first family with graphics support is taken, as the command pool and the single queue
    // both belong to it. The tile pass is dispatched on that same queue.
    family_ = -1;
    for (uint32_t i = 0; i < nf && family_ < 0; ++i)
        if (families[i].queueFlags & VK_QUEUE_GRAPHICS_BIT)
            family_ = int(i);

    static const char* const probed[] = {"VK_EXT_fragment_shader_interlock",
                                         "VK_EXT_rasterization_order_attachment_access",
                                         "VK_ARM_rasterization_order_attachment_access",
                                         "VK_KHR_dynamic_rendering_local_read"};
    std::string line;
    for (const char* e : probed) {
        line += ' ';
        // Skips the "VK_" prefix, so the log shows for example "EXT_fragment_shader_interlock=1".
        line += e + 3;
        line += has_extension(ext, e) ? "=1" : "=0";
    }
    // With 64-bit floats the shaders interpolate exactly as the CPU renderer does.
    VkPhysicalDeviceFeatures core{};
    vkGetPhysicalDeviceFeatures(phys_, &core);
    float64_ = core.shaderFloat64 == VK_TRUE;
    line += float64_ ? " shaderFloat64=1" : " shaderFloat64=0";
    fprintf(stderr, "ps2_gpu (Vulkan): api %u.%u.%u driver 0x%x extensions %u:%s\n", (p.apiVersion >> 22) & 0x7f,
            (p.apiVersion >> 12) & 0x3ff, p.apiVersion & 0xfff, p.driverVersion, n, line.c_str());

    // The extension being listed is not enough: its pixel interlock feature is a separate bit that
    // has to be asked for. The feature struct may be chained only when the extension exists, hence
    // the order of the tests.
    if (!no_interlock && has_extension(ext, probed[0])) {
        VkPhysicalDeviceFragmentShaderInterlockFeaturesEXT il{
            VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FRAGMENT_SHADER_INTERLOCK_FEATURES_EXT};
        VkPhysicalDeviceFeatures2 f2{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2};
        f2.pNext = &il;
        vkGetPhysicalDeviceFeatures2(phys_, &f2);
        interlock_ = il.fragmentShaderPixelInterlock == VK_TRUE;
    }
    // Kept so that init requests the feature only where it is offered; asking for an unsupported
    // feature would make vkCreateDevice fail.
    robust_ = core.robustBufferAccess == VK_TRUE;
}

// Returns null on failure, after check() has reported it. The caller owns the module and may
// destroy it as soon as the pipeline that uses it has been created.
VkShaderModule VkDev::make_module(const SpirvModule& mod) {
    VkShaderModuleCreateInfo si{VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO};
    si.codeSize = mod.bytes;
    si.pCode = mod.words;
    VkShaderModule m = VK_NULL_HANDLE;
    if (!VK_TRY(vkCreateShaderModule(dev_, &si, nullptr, &m)))
        return VK_NULL_HANDLE;
    return m;
}

// Makes the descriptor layout, its pool, the pipeline layout and the graphics pipeline. Bindings
// 0, 1 and 5 are images and the other five are buffers, and this pattern must agree with write_set
// and with the shaders. On a failure the objects made so far stay in their fields for the
// destructor.
bool VkDev::make_layouts_and_pipeline() {
    // Binding 7, the vertices, serves the exact interpolation; the vertex
    // stage reads each triangle's records from it and passes them on.
    VkDescriptorSetLayoutBinding bind[8]{};
    for (uint32_t i = 0; i < 8; ++i) {
        bind[i].binding = i;
        bind[i].descriptorCount = 1;
        bind[i].stageFlags = i == 7 ? VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT : VK_SHADER_STAGE_FRAGMENT_BIT;
        bind[i].descriptorType = (i == 0 || i == 1 || i == 5) ? VK_DESCRIPTOR_TYPE_STORAGE_IMAGE
                                                                 : VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    }
    VkDescriptorSetLayoutCreateInfo dl{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO};
    dl.bindingCount = 8;
    dl.pBindings = bind;
    if (!VK_TRY(vkCreateDescriptorSetLayout(dev_, &dl, nullptr, &dsl_)))
        return false;
    VkDescriptorPoolSize sizes[2] = {{VK_DESCRIPTOR_TYPE_STORAGE_IMAGE, 24}, {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 40}};
    VkDescriptorPoolCreateInfo dp{VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO};
    dp.maxSets = sets_per_pool;
    dp.poolSizeCount = 2;
    dp.pPoolSizes = sizes;
    if (!VK_TRY(vkCreateDescriptorPool(dev_, &dp, nullptr, &dpool_)))
        return false;
    // The range covers the whole of PassConstants for both stages; draw has to push with the same
    // stage flags.
    VkPushConstantRange pc{VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT, 0, sizeof(PassConstants)};
    VkPipelineLayoutCreateInfo pl{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO};
    pl.setLayoutCount = 1;
    pl.pSetLayouts = &dsl_;
    pl.pushConstantRangeCount = 1;
    pl.pPushConstantRanges = &pc;
    if (!VK_TRY(vkCreatePipelineLayout(dev_, &pl, nullptr, &layout_)))
        return false;

    VkShaderModule vert = make_module(gs_draw_vert);
    // One of four builds of the fragment shader, by two independent facts: whether the device has
    // pixel interlock and whether it has 64-bit floats. The interlock build needs the extension
    // that init enabled under the same flag.
    VkShaderModule frag = make_module(interlock_ ? (float64_ ? gs_draw_frag_il64 : gs_draw_frag_il)
                                                 : (float64_ ? gs_draw_frag64 : gs_draw_frag));
    bool ok = false;
    if (vert && frag) {
        VkPipelineShaderStageCreateInfo st[2]{};
        st[0].sType = st[1].sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
        st[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
        st[0].module = vert;
        st[0].pName = "main";
        st[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
        st[1].module = frag;
        st[1].pName = "main";
        VkVertexInputBindingDescription vb{0, sizeof(Vertex), VK_VERTEX_INPUT_RATE_VERTEX};
        // Locations 0 to 4 are tied to fields of Vertex by offsetof, so fields may move within the
        // struct, but a change of type needs a new format here and a matching shader input. The z
        // and pid fields go through as unsigned integers and so reach the shader without rounding.
        VkVertexInputAttributeDescription va[5] = {
            {0, 0, VK_FORMAT_R32G32_SFLOAT, offsetof(Vertex, x)},
            {1, 0, VK_FORMAT_R32G32B32A32_SFLOAT, offsetof(Vertex, r)},
            {2, 0, VK_FORMAT_R32_UINT, offsetof(Vertex, z)},
            {3, 0, VK_FORMAT_R32_UINT, offsetof(Vertex, pid)},
            {4, 0, VK_FORMAT_R32G32B32A32_SFLOAT, offsetof(Vertex, s)},
        };
        VkPipelineVertexInputStateCreateInfo vi{VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO};
        vi.vertexBindingDescriptionCount = 1;
        vi.pVertexBindingDescriptions = &vb;
        vi.vertexAttributeDescriptionCount = 5;
        vi.pVertexAttributeDescriptions = va;
        VkPipelineInputAssemblyStateCreateInfo ia{VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO};
        ia.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
        VkPipelineViewportStateCreateInfo vp{VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO};
        vp.viewportCount = 1;
        vp.scissorCount = 1;
        VkPipelineRasterizationStateCreateInfo rs{VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO};
        rs.polygonMode = VK_POLYGON_MODE_FILL;
        // Triangles of either winding are drawn, so the front end need not order its vertices, and
        // frontFace drops nothing.
        rs.cullMode = VK_CULL_MODE_NONE;
        rs.frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE;
        rs.lineWidth = 1.0f;
        VkPipelineMultisampleStateCreateInfo ms{VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO};
        ms.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;
        // Left without blend attachments, matching the rendering info below, which names no colour
        // formats: the fragment shader writes its pixels through the storage images itself.
        VkPipelineColorBlendStateCreateInfo cb{VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO};
        // Viewport and scissor change from pass to pass, so they are set in draw; one pipeline
        // then serves every target size.
        VkDynamicState dyn[2] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
        VkPipelineDynamicStateCreateInfo ds{VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO};
        ds.dynamicStateCount = 2;
        ds.pDynamicStates = dyn;
        VkPipelineRenderingCreateInfo ri{VK_STRUCTURE_TYPE_PIPELINE_RENDERING_CREATE_INFO};
        VkGraphicsPipelineCreateInfo gp{VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO};
        gp.pNext = &ri;
        gp.stageCount = 2;
        gp.pStages = st;
        gp.pVertexInputState = &vi;
        gp.pInputAssemblyState = &ia;
        gp.pViewportState = &vp;
        gp.pRasterizationState = &rs;
        gp.pMultisampleState = &ms;
        gp.pColorBlendState = &cb;
        gp.pDynamicState = &ds;
        gp.layout = layout_;
        ok = VK_TRY(vkCreateGraphicsPipelines(dev_, VK_NULL_HANDLE, 1, &gp, nullptr, &pipeline_));
        if (!ok)
            pipeline_ = VK_NULL_HANDLE;
    }
    if (vert)
        vkDestroyShaderModule(dev_, vert, nullptr);
    if (frag)
        vkDestroyShaderModule(dev_, frag, nullptr);
    return ok;
}

// Builds the compute counterpart of the drawing pipeline, with two more storage buffers at
// bindings 8 and 9. Each step runs only if the one before succeeded. A failure is not fatal to
// init: tile_pipeline_ stays null, tiles() reports false and draw_tiles refuses its calls.
void VkDev::make_tile_pass() {
    bool ok = false;
    VkDescriptorSetLayoutBinding bind[10]{};
    for (uint32_t i = 0; i < 10; ++i) {
        bind[i].binding = i;
        bind[i].descriptorCount = 1;
        bind[i].stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
        bind[i].descriptorType = (i == 0 || i == 1 || i == 5) ? VK_DESCRIPTOR_TYPE_STORAGE_IMAGE
                                                                 : VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    }
    VkDescriptorSetLayoutCreateInfo dl{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO};
    dl.bindingCount = 10;
    dl.pBindings = bind;
    VkDescriptorPoolSize sizes[2] = {{VK_DESCRIPTOR_TYPE_STORAGE_IMAGE, 24}, {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 56}};
    VkDescriptorPoolCreateInfo dp{VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO};
    dp.maxSets = sets_per_pool;
    dp.poolSizeCount = 2;
    dp.pPoolSizes = sizes;
    VkPushConstantRange pcr{VK_SHADER_STAGE_COMPUTE_BIT, 0, sizeof(PassConstants)};
    VkPipelineLayoutCreateInfo pl{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO};
    pl.setLayoutCount = 1;
    pl.pushConstantRangeCount = 1;
    pl.pPushConstantRanges = &pcr;
    if (VK_TRY(vkCreateDescriptorSetLayout(dev_, &dl, nullptr, &dsl_c_)) &&
        VK_TRY(vkCreateDescriptorPool(dev_, &dp, nullptr, &dpool_c_))) {
        // Filled in only now, since the layout handle does not exist until the call above has
        // succeeded.
        pl.pSetLayouts = &dsl_c_;
        if (VK_TRY(vkCreatePipelineLayout(dev_, &pl, nullptr, &layout_c_))) {
            VkShaderModule m = make_module(float64_ ? gs_draw_tile64 : gs_draw_tile);
            if (m) {
                VkComputePipelineCreateInfo cp{VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO};
                cp.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
                cp.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
                cp.stage.module = m;
                cp.stage.pName = "main";
                cp.layout = layout_c_;
                VkPipeline pipe = VK_NULL_HANDLE;
                ok = VK_TRY(vkCreateComputePipelines(dev_, VK_NULL_HANDLE, 1, &cp, nullptr, &pipe));
                if (ok)
                    tile_pipeline_ = pipe;
                vkDestroyShaderModule(dev_, m, nullptr);
            }
        }
    }
    if (!ok)
        fprintf(stderr, "ps2_gpu (Vulkan): tile pass unavailable\n");
}

// Also runs after an init that stopped half way, so each handle is tested first. Destroying a pool
// frees the sets or the command buffer taken from it, which is why those are not released one by
// one. Images are not tracked by this class: they have to be given back through free_image before
// the device is deleted.
VkDev::~VkDev() {
    if (dev_) {
        // The GPU may still be running an asynchronous submission, and nothing it uses may be
        // destroyed before it ends. This wait replaces the fence wait, so the pending flag is
        // simply dropped.
        vkDeviceWaitIdle(dev_);
        fence_pending_ = false;
        if (pipeline_)
            vkDestroyPipeline(dev_, pipeline_, nullptr);
        if (tile_pipeline_)
            vkDestroyPipeline(dev_, tile_pipeline_, nullptr);
        if (layout_c_)
            vkDestroyPipelineLayout(dev_, layout_c_, nullptr);
        if (dpool_c_)
            vkDestroyDescriptorPool(dev_, dpool_c_, nullptr);
        if (dsl_c_)
            vkDestroyDescriptorSetLayout(dev_, dsl_c_, nullptr);
        if (layout_)
            vkDestroyPipelineLayout(dev_, layout_, nullptr);
        if (dpool_)
            vkDestroyDescriptorPool(dev_, dpool_, nullptr);
        if (dsl_)
            vkDestroyDescriptorSetLayout(dev_, dsl_, nullptr);
        for (Buffer& b : stages_)
            destroy_buffer(b);
        for (Buffer& b : bufs_)
            destroy_buffer(b);
        destroy_buffer(ring_);
        for (Buffer& b : scaled_bufs_)
            destroy_buffer(b);
        if (fence_)
            vkDestroyFence(dev_, fence_, nullptr);
        if (cpool_)
            vkDestroyCommandPool(dev_, cpool_, nullptr);
        vkDestroyDevice(dev_, nullptr);
    }
    if (instance_) {
        // The messenger belongs to the instance and has to go before it. Its destroy function is
        // an extension entry point, so it is looked up again here.
        if (messenger_) {
            auto destroy = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
                vkGetInstanceProcAddr(instance_, "vkDestroyDebugUtilsMessengerEXT"));
            if (destroy)
                destroy(instance_, messenger_, nullptr);
        }
        vkDestroyInstance(instance_, nullptr);
    }
}

// Fills the public record, starting from zeros so that fields this device cannot answer read as
// zero. Without the memory budget extension vram_mib stays 0 and vram_known stays 0, which tells
// the caller that the amount is unknown rather than none.
void VkDev::info(Ps2GpuInfo* out) const {
    if (!out)
        return;
    memset(out, 0, sizeof *out);
    out->vendor_id = vendor_id_;
    out->device_id = device_id_;
    snprintf(out->name, sizeof out->name, "%.63s", driver_name_.c_str());
    if (memory_budget_) {
        VkPhysicalDeviceMemoryBudgetPropertiesEXT budget{
            VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_MEMORY_BUDGET_PROPERTIES_EXT};
        VkPhysicalDeviceMemoryProperties2 mp{VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_MEMORY_PROPERTIES_2};
        mp.pNext = &budget;
        vkGetPhysicalDeviceMemoryProperties2(phys_, &mp);
        uint64_t free_bytes = 0;
        // Adds up budget minus usage over the device-local heaps. A heap already at or over its
        // budget is skipped, because the unsigned subtraction would wrap to a huge amount. With
        // budgets of 6 and 1 GiB and usages of 2 and 1 GiB, 4 GiB is free and 4096 is reported.
        for (uint32_t i = 0; i < mp.memoryProperties.memoryHeapCount; ++i)
            if ((mp.memoryProperties.memoryHeaps[i].flags & VK_MEMORY_HEAP_DEVICE_LOCAL_BIT) &&
                budget.heapUsage[i] < budget.heapBudget[i])
                free_bytes += budget.heapBudget[i] - budget.heapUsage[i];
        out->vram_mib = free_bytes >> 20;
        out->vram_known = 1;
    }
}

// ---- memory ----

bool VkDev::make_buffer(Buffer& b, uint64_t size, VkBufferUsageFlags usage, bool host_read, bool device_local) {
    b = Buffer{};
    VkBufferCreateInfo bi{VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO};
    bi.size = size;
    // Device-local buffers may end up unmapped and then receive their data by copies from the
    // ring, which needs this usage.
    bi.usage = usage | (device_local ? VK_BUFFER_USAGE_TRANSFER_DST_BIT : 0);
    bi.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    if (!VK_TRY(vkCreateBuffer(dev_, &bi, nullptr, &b.buf))) {
        b.buf = VK_NULL_HANDLE;
        return false;
    }
    VkMemoryRequirements req;
    vkGetBufferMemoryRequirements(dev_, b.buf, &req);
    uint32_t flags[VK_MAX_MEMORY_TYPES];
    for (uint32_t i = 0; i < memory_.memoryTypeCount; ++i)
        flags[i] = memory_.memoryTypes[i].propertyFlags;
    VkMemoryAllocateInfo ai{VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO};
    ai.allocationSize = req.size;
    int type = -1;
    bool allocated = false;
    if (device_local) {
        type = vkchoice::pick_memory(flags, memory_.memoryTypeCount, req.memoryTypeBits, MemoryUse::device_local);
        if (type >= 0) {
            ai.memoryTypeIndex = uint32_t(type);
            // Not wrapped in VK_TRY: running out of device memory is expected here and is answered
            // by the fallback to host memory below, so it should neither be printed nor counted as
            // an error.
            allocated = vkAllocateMemory(dev_, &ai, nullptr, &b.mem) == VK_SUCCESS;
            if (!allocated)
                b.mem = VK_NULL_HANDLE;
        }
        if (!allocated)
            type = vkchoice::pick_memory_fallback(flags, memory_.memoryTypeCount, req.memoryTypeBits);
    } else {
        type = vkchoice::pick_memory(flags, memory_.memoryTypeCount, req.memoryTypeBits,
                                     host_read ? MemoryUse::host_read : MemoryUse::plain);
    }
    // No memory type fits. The buffer object exists already, so it has to be destroyed before
    // returning.
    if (type < 0) {
        destroy_buffer(b);
        return false;
    }
    if (!allocated) {
        ai.memoryTypeIndex = uint32_t(type);
        if (!VK_TRY(vkAllocateMemory(dev_, &ai, nullptr, &b.mem))) {
            b.mem = VK_NULL_HANDLE;
            destroy_buffer(b);
            return false;
        }
    }
    if (!VK_TRY(vkBindBufferMemory(dev_, b.buf, b.mem, 0))) {
        destroy_buffer(b);
        return false;
    }
    const VkMemoryPropertyFlags coherent = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    // Mapping depends on the type that was finally chosen, not on the one asked for: device-local
    // memory that is also host-visible and coherent gets mapped, and so does fallback memory,
    // unless staging is forced. Coherent memory is required because no code here flushes or
    // invalidates the mapping.
    if ((flags[type] & coherent) == coherent && !(device_local && staged_)) {
        if (!VK_TRY(vkMapMemory(dev_, b.mem, 0, size, 0, &b.map))) {
            b.map = nullptr;
            destroy_buffer(b);
            return false;
        }
    }
    b.size = size;
    return true;
}

// Works on an empty buffer too, and leaves b empty, so a second call does nothing. Freeing the
// memory also ends its mapping. The GPU must be done with the buffer, so callers wait first.
void VkDev::destroy_buffer(Buffer& b) {
    if (b.buf)
        vkDestroyBuffer(dev_, b.buf, nullptr);
    if (b.mem)
        vkFreeMemory(dev_, b.mem, nullptr);
    b = Buffer{};
}

// Makes a 32-bit-per-pixel storage image that can also be copied from and to. The new image is
// still in the undefined layout; the first command that uses it moves it to the general one.
// Returns null when the size is refused or a Vulkan call fails, and otherwise an image that the
// caller gives back with free_image.
Image* VkDev::make_image(uint32_t w, uint32_t h) {
    if (w == 0 || h == 0 || w > max_dim_ || h > max_dim_) {
        fprintf(stderr, "ps2_gpu (Vulkan): image %ux%u refused: sizes run from 1 to %u\n", w, h, max_dim_);
        return nullptr;
    }
    auto* im = new VImage;
    im->width = w;
    im->height = h;
    VkImageCreateInfo ii{VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO};
    ii.imageType = VK_IMAGE_TYPE_2D;
    ii.format = VK_FORMAT_R32_UINT;
    ii.extent = {w, h, 1};
    ii.mipLevels = 1;
    ii.arrayLayers = 1;
    ii.samples = VK_SAMPLE_COUNT_1_BIT;
    ii.tiling = VK_IMAGE_TILING_OPTIMAL;
    ii.usage = VK_IMAGE_USAGE_STORAGE_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    ii.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    ii.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    // Each handle is reset to null when its own call fails, so this frees exactly the parts that
    // were made before the failure.
    auto cleanup = [&]() -> Image* {
        if (im->view)
            vkDestroyImageView(dev_, im->view, nullptr);
        if (im->img)
            vkDestroyImage(dev_, im->img, nullptr);
        if (im->mem)
            vkFreeMemory(dev_, im->mem, nullptr);
        delete im;
        return nullptr;
    };
    if (!VK_TRY(vkCreateImage(dev_, &ii, nullptr, &V(im)->img))) {
        im->img = VK_NULL_HANDLE;
        return cleanup();
    }
    VkMemoryRequirements req;
    vkGetImageMemoryRequirements(dev_, im->img, &req);
    int type = -1;
    // Takes the first allowed device-local type, and only when there is none does the second loop
    // take the first allowed type of any kind. Images are never mapped, so host visibility does
    // not matter.
    for (uint32_t i = 0; i < memory_.memoryTypeCount && type < 0; ++i)
        if ((req.memoryTypeBits >> i & 1) &&
            (memory_.memoryTypes[i].propertyFlags & VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT))
            type = int(i);
    for (uint32_t i = 0; i < memory_.memoryTypeCount && type < 0; ++i)
        if (req.memoryTypeBits >> i & 1)
            type = int(i);
    if (type < 0)
        return cleanup();
    VkMemoryAllocateInfo ai{VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO};
    ai.allocationSize = req.size;
    ai.memoryTypeIndex = uint32_t(type);
    if (!VK_TRY(vkAllocateMemory(dev_, &ai, nullptr, &V(im)->mem))) {
        im->mem = VK_NULL_HANDLE;
        return cleanup();
    }
    if (!VK_TRY(vkBindImageMemory(dev_, V(im)->img, V(im)->mem, 0)))
        return cleanup();
    VkImageViewCreateInfo vi{VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO};
    vi.image = im->img;
    vi.viewType = VK_IMAGE_VIEW_TYPE_2D;
    vi.format = VK_FORMAT_R32_UINT;
    vi.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    if (!VK_TRY(vkCreateImageView(dev_, &vi, nullptr, &V(im)->view))) {
        im->view = VK_NULL_HANDLE;
        return cleanup();
    }
    return im;
}

// Accepts null. Submitted work is waited for twice over: wait_pending also resets the fence and
// clears the pending flag, which an idle wait alone would not do.
void VkDev::free_image(Image* image) {
    if (!image)
        return;
    wait_pending();
    vkDeviceWaitIdle(dev_);
    VImage* im = V(image);
    // Scaled requests still queued for this image would copy into freed memory.
    scaled_copies_.erase(std::remove_if(scaled_copies_.begin(), scaled_copies_.end(),
                                        [im](const ScaledCopy& c) { return c.dst == im; }),
                         scaled_copies_.end());
    vkDestroyImageView(dev_, im->view, nullptr);
    vkDestroyImage(dev_, im->img, nullptr);
    vkFreeMemory(dev_, im->mem, nullptr);
    delete im;
}

// Returns host memory for at least the given number of words. An area that is large enough is
// handed out again with its old contents; a larger one replaces it and starts with undefined
// contents, so a pointer from an earlier call must not be kept across a growing one.
uint32_t* VkDev::stage(Stage s, uint64_t words) {
    int i = int(s);
    if (i < 0 || i >= stage_count || words > stage_max_words) {
        refuse("staging area size");
        return nullptr;
    }
    // The last submission may still be reading or writing this area, so the caller must not get
    // the pointer before it has ended.
    wait_pending();
    Buffer& b = stages_[i];
    if (b.buf && b.size >= words * 4)
        return static_cast<uint32_t*>(b.map);
    // Growing would destroy a buffer that recorded copies may refer to, so it is refused during a
    // recording. Callers should ask for the largest size before begin().
    if (recording_)
        return nullptr;
    destroy_buffer(b);
    // At least 4 bytes, because Vulkan does not allow a buffer of size zero. Host-read memory is
    // asked for, since image_to_stage brings pixels back through these areas.
    if (!make_buffer(b, std::max<uint64_t>(words * 4, 4),
                     VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT, true, false))
        return nullptr;
    return static_cast<uint32_t*>(b.map);
}

bool VkDev::make_ring(uint64_t size) {
    return make_buffer(ring_, size, VK_BUFFER_USAGE_TRANSFER_SRC_BIT, false, false);
}

// Makes sure that buffer b holds the given number of bytes. Growth does not carry the old contents
// over: *grown is set to true and the caller has to upload everything again. The flag is not set
// to false otherwise, so the caller clears it first. It may also submit an open recording and
// start a new one.
bool VkDev::ensure(Buf b, uint64_t bytes, bool* grown) {
    int i = int(b);
    if (i < 0 || i >= buf_count)
        return false;
    wait_pending();
    Buffer& buf = bufs_[i];
    if (buf.buf && buf.size >= bytes)
        return true;
    // Every buffer is bound whole as a storage buffer, so none may pass the binding limit.
    uint64_t size = vkchoice::grown_size(buf.size, std::max<uint64_t>(bytes, 16), max_storage_);
    if (size == 0) {
        fprintf(stderr, "ps2_gpu (Vulkan): buffer %d of %llu bytes refused: the limit is %llu\n", i,
                (unsigned long long)bytes, (unsigned long long)max_storage_);
        return false;
    }
    // Uploads still queued for this buffer were meant for the contents that are about to go, so
    // they are dropped rather than copied into the new buffer.
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [i](const RingCopy& c) { return c.buf == i; }),
                  copies_.end());
    if (recording_) {
        // No recorded command may refer to the buffer that goes away.
        finish(true);
        begin();
    }
    destroy_buffer(buf);
    if (grown)
        *grown = true;
    VkBufferUsageFlags usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
    // The vertex buffer is read in two ways: as vertex input by draw and as a storage buffer at
    // binding 7.
    if (b == Buf::vertices)
        usage |= VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
    // The two buffers that the shaders read from device memory where possible; the others are
    // placed in host memory and written directly.
    bool device_local = b == Buf::gs_memory || b == Buf::hd_texels;
    if (!make_buffer(buf, size, usage, false, device_local))
        return false;
    // An unmapped buffer can be filled only through the ring, so the ring is made or enlarged
    // here, before the first upload. A texel buffer of 10 MiB asks for the 64 MiB ring, one of 3
    // MiB for the 4 MiB ring. An existing larger ring is kept.
    if (!buf.map) {
        uint64_t need = staged_ ? ring_small : (b == Buf::hd_texels && size > ring_normal ? ring_large : ring_normal);
        if (ring_.size < need) {
            // Copies queued for other buffers still have their bytes in the old ring. begin()
            // records them and finish(true) waits for them, after which the ring can go.
            if (!copies_.empty()) {
                begin();
                finish(true);
            }
            destroy_buffer(ring_);
            ring_offset_ = 0;
            if (!make_ring(need))
                return false;
        }
    }
    return true;
}

// ---- transfers ----

void VkDev::flush_ring() {
    if (recording_) {
        finish(true);
        begin();
    } else {
        begin();
        finish(true);
    }
}

// Writes bytes into a buffer that ensure has already made large enough; a range outside it is
// ignored without a message. Mapped buffers are written directly, others through the ring as
// queued or recorded copies.
void VkDev::upload(Buf b, uint64_t offset, const void* data, uint64_t bytes) {
    int i = int(b);
    if (i < 0 || i >= buf_count)
        return;
    wait_pending();
    Buffer& buf = bufs_[i];
    // The length is compared with what remains after offset instead of adding the two, so that a
    // huge value cannot wrap round and pass.
    if (bytes == 0 || !data || offset > buf.size || bytes > buf.size - offset)
        return;
    if (buf.map) {
        // This takes effect at once, so commands recorded earlier but not yet submitted will read
        // the new bytes. An upload through the ring takes its place in the recording order
        // instead.
        memcpy(static_cast<uint8_t*>(buf.map) + offset, data, bytes);
        return;
    }
    if (!ring_.buf) {
        ++errors;
        return;
    }
    // With nothing queued or recorded, and any submission waited for above, no command still needs
    // the ring, so it is filled from the start again.
    if (copies_.empty() && !recording_)
        ring_offset_ = 0;
    const auto* src = static_cast<const uint8_t*>(data);
    while (bytes) {
        // Rounds up to a multiple of 16, so 20 becomes 32. The result can reach the end of the
        // ring, which the next test catches.
        ring_offset_ = (ring_offset_ + 15) & ~uint64_t(15);
        if (ring_offset_ >= ring_.size) {
            flush_ring();
            ring_offset_ = 0;
        }
        // As much as fits in the rest of the ring. With a 64 KiB ring, an upload of 100000 bytes
        // from an empty start goes as 65536 bytes, a flush, and then 34464.
        uint64_t n = std::min(ring_.size - ring_offset_, bytes);
        memcpy(static_cast<uint8_t*>(ring_.map) + ring_offset_, src, n);
        RingCopy* last = copies_.empty() ? nullptr : &copies_.back();
        // A piece that continues the last one both in the ring and in the buffer just lengthens
        // it, which keeps the number of copy regions low for runs of small uploads. Because of the
        // rounding this happens only when the earlier piece ended on a multiple of 16.
        if (last && last->buf == i && last->ring_offset + last->bytes == ring_offset_ &&
            last->dst_offset + last->bytes == offset)
            last->bytes += n;
        else
            copies_.push_back({i, ring_offset_, offset, n});
        ring_offset_ += n;
        src += n;
        offset += n;
        bytes -= n;
        // In an open recording the copy must come before the commands that will be recorded next
        // and use the data, so it cannot wait for the next begin().
        if (recording_)
            record_copies();
    }
}

// A global memory barrier: it covers all buffers and images, so callers need not name which
// resource they mean. It is usable only while a recording is open.
void VkDev::barrier(VkPipelineStageFlags src, VkAccessFlags src_access, VkPipelineStageFlags dst,
                    VkAccessFlags dst_access) {
    VkMemoryBarrier mb{VK_STRUCTURE_TYPE_MEMORY_BARRIER};
    mb.srcAccessMask = src_access;
    mb.dstAccessMask = dst_access;
    vkCmdPipelineBarrier(cmd_, src, dst, 0, 1, &mb, 0, nullptr, 0, nullptr);
}

// Leaves the flag set. The callers that go on to record work would set it again anyway, and
// record_copies clears it after its own closing barrier.
void VkDev::full_barrier_if_needed() {
    if (barrier_needed_)
        barrier(work_stages, work_access, work_stages, work_access);
}

// The one layout change in an image's life, recorded before its first use. The old layout is given
// as undefined, which lets the driver discard the contents; the flag keeps this from happening a
// second time, when it would lose pixels.
void VkDev::to_general(VImage* im) {
    if (im->general)
        return;
    VkImageMemoryBarrier ib{VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER};
    ib.dstAccessMask = work_access;
    ib.oldLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    ib.newLayout = VK_IMAGE_LAYOUT_GENERAL;
    ib.srcQueueFamilyIndex = ib.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    ib.image = im->img;
    ib.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    vkCmdPipelineBarrier(cmd_, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, work_stages, 0, 0, nullptr, 0, nullptr, 1, &ib);
    im->general = true;
}

// Turns the queued ring copies into commands of the open recording. Stretched blocks go first, to
// keep the order of the calls. The closing barrier makes the copied bytes visible to the work that
// follows, which is why the barrier flag can be cleared.
void VkDev::record_copies() {
    if (copies_.empty())
        return;
    end_scaled();
    full_barrier_if_needed();
    std::vector<VkBufferCopy> regions;
    // Neighbouring entries for the same buffer become one copy command with several regions.
    // Entries are not sorted, so a sequence of buffers 1, 1, 2, 1 gives three commands.
    for (size_t at = 0; at < copies_.size();) {
        int b = copies_[at].buf;
        regions.clear();
        for (; at < copies_.size() && copies_[at].buf == b; ++at)
            regions.push_back({copies_[at].ring_offset, copies_[at].dst_offset, copies_[at].bytes});
        vkCmdCopyBuffer(cmd_, ring_.buf, bufs_[b].buf, uint32_t(regions.size()), regions.data());
    }
    copies_.clear();
    barrier(VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT, work_stages, work_access);
    barrier_needed_ = false;
}

void VkDev::ensure_recording() {
    if (!recording_)
        begin();
}

// Opens a recording in the single command buffer. The earlier submission is waited for first, and
// so the command buffer, the descriptor sets and the stretched-block buffers can all be used from
// the start again. Uploads queued since the last recording are put in at once, ahead of any pass
// that reads them.
void VkDev::begin() {
    wait_pending();
    if (recording_) {
        // A second begin keeps what was recorded rather than throwing it away.
        return;
    }
    vkResetCommandBuffer(cmd_, 0);
    VkCommandBufferBeginInfo bi{VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO};
    bi.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    vkBeginCommandBuffer(cmd_, &bi);
    sets_used_ = sets_used_c_ = 0;
    scaled_bufs_used_ = 0;
    recording_ = true;
    barrier_needed_ = false;
    record_copies();
}

// Checks that h rows of w words, row_length words apart, lie inside a staging area. A row_length
// of 0 means tightly packed, as it does in Vulkan. h must be at least 1, since h - 1 would wrap;
// both callers see to that before they get here.
bool VkDev::stage_range_ok(Stage s, uint64_t offset, uint32_t row_length, uint32_t w, uint32_t h) {
    int i = int(s);
    if (i < 0 || i >= stage_count || !stages_[i].buf)
        return false;
    uint64_t row = row_length ? row_length : w;
    if (row < w)
        return false;
    // The last row counts only for its own w words, not for a whole row_length. Offset 10, row 64,
    // w 32 and h 3 give 10 + 128 + 32 = 170 words.
    uint64_t last = offset + row * (uint64_t(h) - 1) + w; // words, one past the last
    return last <= stages_[i].size / 4;
}

// One copy between a staging area and an image rectangle, either way.
void VkDev::copy_stage(bool to_image, Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y,
                       uint32_t w, uint32_t h) {
    if (!image || !rect_inside(x, y, w, h, image->width, image->height) ||
        !stage_range_ok(s, offset, row_length, w, h)) {
        // An empty rectangle is a harmless no-op and is skipped in silence; anything else that
        // fails the test is reported.
        if (w && h)
            refuse(to_image ? "copy from staging area outside its image or area"
                            : "copy to staging area outside its image or area");
        return;
    }
    // The order is fixed: open the recording, put out the stretched blocks that were requested
    // earlier, and only then test the barrier flag, which those blocks may just have set. The flag
    // is set again for whatever follows this copy.
    ensure_recording();
    end_scaled();
    full_barrier_if_needed();
    barrier_needed_ = true;
    to_general(V(image));
    VkBufferImageCopy r{};
    // Offsets are counted in words by the callers and in bytes by Vulkan, while bufferRowLength is
    // in pixels, which here are words too. The copy reads the staging area when the GPU runs it,
    // so the words must stay unchanged until then.
    r.bufferOffset = offset * 4;
    r.bufferRowLength = row_length;
    r.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    r.imageOffset = {x, y, 0};
    r.imageExtent = {w, h, 1};
    if (to_image)
        vkCmdCopyBufferToImage(cmd_, stages_[int(s)].buf, V(image)->img, VK_IMAGE_LAYOUT_GENERAL, 1, &r);
    else
        vkCmdCopyImageToBuffer(cmd_, V(image)->img, VK_IMAGE_LAYOUT_GENERAL, stages_[int(s)].buf, 1, &r);
}

void VkDev::stage_to_image(Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y, uint32_t w,
                           uint32_t h) {
    copy_stage(true, s, offset, row_length, image, x, y, w, h);
}

void VkDev::image_to_stage(Image* image, int x, int y, uint32_t w, uint32_t h, Stage s, uint64_t offset,
                           uint32_t row_length) {
    copy_stage(false, s, offset, row_length, image, x, y, w, h);
}

// Copies a rectangle to the same place in another image. It has to lie inside both images, which
// may differ in size. Both are moved to the general layout first, as the copy command names that
// layout for each.
void VkDev::copy_image(Image* src, Image* dst, int x, int y, uint32_t w, uint32_t h) {
    if (!src || !dst || !rect_inside(x, y, w, h, src->width, src->height) ||
        !rect_inside(x, y, w, h, dst->width, dst->height)) {
        if (w && h)
            refuse("image copy outside its images");
        return;
    }
    ensure_recording();
    end_scaled();
    full_barrier_if_needed();
    barrier_needed_ = true;
    to_general(V(src));
    to_general(V(dst));
    VkImageCopy r{};
    r.srcSubresource = r.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    r.srcOffset = r.dstOffset = {x, y, 0};
    r.extent = {w, h, 1};
    if (src == dst) {
        // Copying an area onto itself changes nothing.
        return;
    }
    vkCmdCopyImage(cmd_, V(src)->img, VK_IMAGE_LAYOUT_GENERAL, V(dst)->img, VK_IMAGE_LAYOUT_GENERAL, 1, &r);
}

// Stretches a block of 64 x 32 words from a staging area to w x h pixels. The stretching is done
// on the host during the call, so the staging words may be changed afterwards, unlike with
// stage_to_image. The copy to the image is only queued; end_scaled records it before the next
// command of another kind, or before submission.
void VkDev::stage_to_image_scaled(Stage s, uint64_t offset, Image* image, int x, int y, uint32_t w, uint32_t h) {
    if (w == 0 || h == 0)
        return;
    if (!image || !rect_inside(x, y, w, h, image->width, image->height) || !stage_range_ok(s, offset, 64, 64, 32)) {
        refuse("scaled copy outside its image or area");
        return;
    }
    ensure_recording();
    // Destination pixel (i, j) takes block word (i x 64 / w, j x 32 / h),
    // rounded down: a blit would sample at pixel centres instead.
    const uint64_t n = uint64_t(w) * h;
    if (n > scaled_max_words) {
        refuse("scaled copy size");
        return;
    }
    // Makes room by recording the blocks gathered so far; a single block was checked against the
    // same limit above, so it fits then.
    if (scaled_words_.size() + n > scaled_max_words)
        end_scaled();
    // The block starts where the earlier ones end. This is kept as an index because the resize may
    // move the array.
    const size_t at = scaled_words_.size();
    try {
        scaled_words_.resize(at + n);
    } catch (const std::bad_alloc&) {
        refuse("scaled copy size");
        return;
    }
    const uint32_t* block = static_cast<const uint32_t*>(stages_[int(s)].map) + offset;
    uint32_t* out = scaled_words_.data() + at;
    for (uint32_t j = 0; j < h; ++j) {
        // For h = 64 the rows j = 0, 1, 2, 3 take source rows 0, 0, 1, 1; for w = 96 the pixels i
        // = 0, 1, 2, 3 take columns 0, 0, 1, 2. The products are made in 64 bits so that they
        // cannot overflow.
        const uint32_t* row = block + 64 * (uint64_t(j) * 32 / h);
        for (uint32_t i = 0; i < w; ++i)
            *out++ = row[uint64_t(i) * 64 / w];
    }
    ScaledCopy c{};
    c.dst = V(image);
    c.region.bufferOffset = at * 4;
    c.region.bufferRowLength = w;
    c.region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    c.region.imageOffset = {x, y, 0};
    c.region.imageExtent = {w, h, 1};
    scaled_copies_.push_back(c);
}

// Records the gathered blocks as copies from one host buffer. Every command that must come after
// them calls this first, as do record_copies and finish(), so that the blocks keep their place in
// the order. Without requests it just empties the word array.
void VkDev::end_scaled() {
    if (scaled_copies_.empty()) {
        scaled_words_.clear();
        return;
    }
    const uint64_t bytes = scaled_words_.size() * 4;
    // A free buffer large enough, or a new one, moved to the front of the free ones.
    size_t k = scaled_bufs_used_;
    while (k < scaled_bufs_.size() && scaled_bufs_[k].size < bytes)
        ++k;
    if (k == scaled_bufs_.size()) {
        Buffer made;
        // At least 1 MiB, so that small batches can share buffers later instead of each needing
        // one of its own size.
        if (make_buffer(made, std::max<uint64_t>(bytes, 1 << 20), VK_BUFFER_USAGE_TRANSFER_SRC_BIT, false, false))
            scaled_bufs_.push_back(made);
    }
    Buffer* b = nullptr;
    if (k < scaled_bufs_.size()) {
        // Keeps the buffers in use together at the front, so that the count alone tells which are
        // taken. With one in use and a fit found at index 3, entries 3 and 1 change places and the
        // count becomes 2.
        std::swap(scaled_bufs_[k], scaled_bufs_[scaled_bufs_used_]);
        b = &scaled_bufs_[scaled_bufs_used_++];
    }
    // Without a buffer the gathered blocks are dropped and reported, and the lists are still
    // cleared below, so the same blocks are not tried again.
    if (!b) {
        refuse("scaled copy buffer");
    } else {
        memcpy(b->map, scaled_words_.data(), bytes);
        if (barrier_needed_)
            barrier(work_stages, work_access, VK_PIPELINE_STAGE_TRANSFER_BIT,
                    VK_ACCESS_TRANSFER_READ_BIT | VK_ACCESS_TRANSFER_WRITE_BIT);
        std::vector<VkBufferImageCopy> regions;
        for (size_t at = 0; at < scaled_copies_.size();) {
            VImage* dst = scaled_copies_[at].dst;
            // A layout change has to be recorded before the copy that names the new layout, so it
            // comes first for each image. Runs of requests for the same image then share one copy
            // command.
            to_general(dst);
            regions.clear();
            for (; at < scaled_copies_.size() && scaled_copies_[at].dst == dst; ++at)
                regions.push_back(scaled_copies_[at].region);
            vkCmdCopyBufferToImage(cmd_, b->buf, dst->img, VK_IMAGE_LAYOUT_GENERAL, uint32_t(regions.size()),
                                   regions.data());
        }
        barrier_needed_ = true;
    }
    scaled_copies_.clear();
    scaled_words_.clear();
}

// ---- drawing ----

VkDescriptorSet VkDev::next_set(VkDescriptorPool pool, VkDescriptorSetLayout layout,
                                std::vector<VkDescriptorSet>& sets, uint32_t& used) {
    if (used < sets.size())
        return sets[used++];
    VkDescriptorSet set = VK_NULL_HANDLE;
    VkDescriptorSetAllocateInfo da{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO};
    da.descriptorPool = pool;
    da.descriptorSetCount = 1;
    da.pSetLayouts = &layout;
    // The pool holds eight sets; asking for a ninth is known to fail, so it is not asked.
    VkResult r = sets.size() >= sets_per_pool ? VK_ERROR_OUT_OF_POOL_MEMORY : vkAllocateDescriptorSets(dev_, &da, &set);
    if (!check(r, "vkAllocateDescriptorSets(dev_, &da, &set)"))
        return VK_NULL_HANDLE;
    sets.push_back(set);
    ++used;
    return set;
}

// The part common to both kinds of pass: checks the inputs, records what is still queued, places
// the barrier and brings the images into the general layout. When it returns false nothing has
// been recorded and the caller must stop.
bool VkDev::prepare_pass(const Pass& pass, bool tile_pass) {
    const char* why = nullptr;
    if (!pass.frame || !pass.z)
        why = "pass without frame or Z image";
    else if (pass.width == 0 || pass.height == 0 || pass.width > max_viewport_ || pass.height > max_viewport_)
        why = "pass viewport size";
    // The drawing shaders use buffers 0 to 4, the tile pass every one. Each needed buffer has to
    // exist because write_set binds them all, even those that a given pass does not read.
    for (int b = 0; !why && b < (tile_pass ? buf_count : 5); ++b)
        if (!bufs_[b].buf)
            why = "pass before its buffers exist";
    if (why) {
        refuse(why);
        return false;
    }
    ensure_recording();
    end_scaled();
    full_barrier_if_needed();
    barrier_needed_ = true;
    to_general(V(pass.frame));
    to_general(V(pass.z));
    // A pass without an hd image gets the Z image in its place, as write_set does, because binding
    // 5 must hold a valid image.
    to_general(V(pass.hd ? pass.hd : pass.z));
    return true;
}

// Points a set at the images and buffers of this pass. It is written anew for each pass, as ensure
// may have replaced a buffer since the set was last used. The set must not be in use by the GPU,
// which next_set provides for.
void VkDev::write_set(VkDescriptorSet set, const Pass& pass, bool tile_pass) {
    VkDescriptorImageInfo images[3] = {{VK_NULL_HANDLE, V(pass.frame)->view, VK_IMAGE_LAYOUT_GENERAL},
                                       {VK_NULL_HANDLE, V(pass.z)->view, VK_IMAGE_LAYOUT_GENERAL},
                                       {VK_NULL_HANDLE, V(pass.hd ? pass.hd : pass.z)->view, VK_IMAGE_LAYOUT_GENERAL}};
    // binding -> buffer
    static const int buffer_of[10] = {-1, -1, 1, 2, 3, -1, 4, 0, 5, 6};
    VkDescriptorBufferInfo buffers[10]{};
    VkWriteDescriptorSet w[10]{};
    uint32_t n = tile_pass ? 10 : 8;
    for (uint32_t i = 0; i < n; ++i) {
        w[i].sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
        w[i].dstSet = set;
        w[i].dstBinding = i;
        w[i].descriptorCount = 1;
        if (buffer_of[i] < 0) {
            w[i].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_IMAGE;
            // Bindings 0 and 1 match their image index; binding 5 is the third image.
            w[i].pImageInfo = &images[i == 5 ? 2 : i];
        } else {
            buffers[i] = {bufs_[buffer_of[i]].buf, 0, VK_WHOLE_SIZE};
            w[i].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
            w[i].pBufferInfo = &buffers[i];
        }
    }
    vkUpdateDescriptorSets(dev_, n, w, 0, nullptr);
}

// Draws groups of vertices in order, with a barrier between groups, so that each one sees the
// pixels that earlier ones wrote. If any group reaches past the vertex buffer, the whole pass is
// refused before anything is recorded.
void VkDev::draw(const Pass& pass, const Group* groups, uint64_t count) {
    if (!groups)
        count = 0;
    uint64_t vertices = bufs_[0].size / sizeof(Vertex);
    for (uint64_t g = 0; g < count; ++g)
        if (uint64_t(groups[g].first) + groups[g].count > vertices) {
            refuse("draw group past the vertex buffer");
            return;
        }
    if (!prepare_pass(pass, false))
        return;
    VkDescriptorSet set = next_set(dpool_, dsl_, sets_, sets_used_);
    if (!set)
        return;
    write_set(set, pass, false);
    vkCmdBindPipeline(cmd_, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline_);
    VkDeviceSize zero = 0;
    vkCmdBindVertexBuffers(cmd_, 0, 1, &bufs_[0].buf, &zero);
    vkCmdBindDescriptorSets(cmd_, VK_PIPELINE_BIND_POINT_GRAPHICS, layout_, 0, 1, &set, 0, nullptr);
    vkCmdPushConstants(cmd_, layout_, VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT, 0,
                       sizeof(PassConstants), &pass.constants);
    VkViewport vp{0, 0, float(pass.width), float(pass.height), 0, 1};
    // Scissor and render area must start at 0 or beyond and stay within the limits.
    int64_t x0 = std::max<int64_t>(pass.scissor.x, 0), y0 = std::max<int64_t>(pass.scissor.y, 0);
    int64_t x1 = std::min<int64_t>(int64_t(pass.scissor.x) + pass.scissor.w, max_dim_);
    int64_t y1 = std::min<int64_t>(int64_t(pass.scissor.y) + pass.scissor.h, max_dim_);
    // An empty scissor leaves nothing to draw, and Vulkan does not accept an empty render area. A
    // scissor at x = -8 with width 100 is cut to 0 to 92.
    if (x1 <= x0 || y1 <= y0)
        return;
    VkRect2D sc{{int32_t(x0), int32_t(y0)}, {uint32_t(x1 - x0), uint32_t(y1 - y0)}};
    vkCmdSetViewport(cmd_, 0, 1, &vp);
    vkCmdSetScissor(cmd_, 0, 1, &sc);
    for (uint64_t g = 0; g < count; ++g) {
        // The fragment shader reads and writes pixels through storage images, which Vulkan does
        // not order between draws by itself. The barrier stands outside the rendering scope, which
        // is why each group opens and closes one of its own. The first group relies on the barrier
        // from prepare_pass.
        if (g)
            barrier(VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT, VK_ACCESS_SHADER_WRITE_BIT,
                    VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT, VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_SHADER_WRITE_BIT);
        VkRenderingInfo ri{VK_STRUCTURE_TYPE_RENDERING_INFO};
        ri.renderArea = sc;
        ri.layerCount = 1;
        begin_rendering_(cmd_, &ri);
        vkCmdSetViewport(cmd_, 0, 1, &vp);
        vkCmdSetScissor(cmd_, 0, 1, &sc);
        if (groups[g].count)
            vkCmdDraw(cmd_, groups[g].count, 1, groups[g].first, 0);
        end_rendering_(cmd_);
    }
}

// Runs the compute version of a pass, one workgroup per tile in a single row. The count is
// therefore bounded by the device's limit for the x direction. Zero tiles is a silent no-op.
void VkDev::draw_tiles(const Pass& pass, uint32_t tiles) {
    if (tiles == 0)
        return;
    if (!tile_pipeline_ || tiles > max_groups_x_) {
        refuse("tile pass");
        return;
    }
    if (!prepare_pass(pass, true))
        return;
    VkDescriptorSet set = next_set(dpool_c_, dsl_c_, sets_c_, sets_used_c_);
    if (!set)
        return;
    write_set(set, pass, true);
    vkCmdBindPipeline(cmd_, VK_PIPELINE_BIND_POINT_COMPUTE, tile_pipeline_);
    vkCmdBindDescriptorSets(cmd_, VK_PIPELINE_BIND_POINT_COMPUTE, layout_c_, 0, 1, &set, 0, nullptr);
    vkCmdPushConstants(cmd_, layout_c_, VK_SHADER_STAGE_COMPUTE_BIT, 0, sizeof(PassConstants), &pass.constants);
    vkCmdDispatch(cmd_, tiles, 1, 1);
}

// ---- submission ----

void VkDev::wait_pending() {
    if (!fence_pending_)
        return;
    fence_pending_ = false;
    uint64_t t0 = now_ns();
    VK_TRY(vkWaitForFences(dev_, 1, &fence_, VK_TRUE, UINT64_MAX));
    vkResetFences(dev_, 1, &fence_);
    submit_ns.fetch_add(now_ns() - t0, std::memory_order_relaxed);
}

// Ends the recording and submits it, opening one first if there is none, so that queued uploads
// still reach the GPU. With wait it returns after the GPU is done; without, success means only
// that the work was queued, and wait_pending collects it later.
bool VkDev::finish(bool wait) {
    ensure_recording();
    end_scaled();
    // Makes the results, above all the pixels copied to staging areas, visible to host reads once
    // the fence has been waited for.
    barrier(work_stages, work_access, VK_PIPELINE_STAGE_HOST_BIT, VK_ACCESS_HOST_READ_BIT);
    vkEndCommandBuffer(cmd_);
    recording_ = false;
    // Submitting to a lost device would fail again; the recording is dropped and the error counted
    // without another message.
    if (lost_) {
        ++errors;
        return false;
    }
    VkSubmitInfo si{VK_STRUCTURE_TYPE_SUBMIT_INFO};
    si.commandBufferCount = 1;
    si.pCommandBuffers = &cmd_;
    if (!VK_TRY(vkQueueSubmit(queue_, 1, &si, fence_))) {
        vkResetFences(dev_, 1, &fence_);
        return false;
    }
    if (!wait) {
        fence_pending_ = true;
        return true;
    }
    bool ok = VK_TRY(vkWaitForFences(dev_, 1, &fence_, VK_TRUE, UINT64_MAX));
    vkResetFences(dev_, 1, &fence_);
    return ok;
}

// After a successful return the staging areas hold the results of image_to_stage and may be read
// straight away.
bool VkDev::submit() { return finish(true); }

// Lets the host go on while the GPU works. Results must not be read through an old staging pointer
// until a later call, such as stage(), has waited for the fence.
bool VkDev::submit_async() { return finish(false); }

} // namespace

// Returns a device that the caller owns and deletes, or null with the reason in error. A
// half-built device is deleted here, which releases whatever init had made.
Dev* make_vulkan(const DevOptions& options, char* error, size_t capacity) {
    auto* d = new VkDev;
    if (!d->init(options, error, capacity)) {
        delete d;
        return nullptr;
    }
    return d;
}

} // namespace ps2gpu

#if defined(__SANITIZE_ADDRESS__)
// The leak checker calls this by its fixed name to get its default suppressions, one pattern per
// line. A leak is skipped when a frame of its allocation stack matches, which works only while the
// libraries are still loaded and can be named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvulkan_lvp.so\nleak:libVkLayer_khronos_validation.so\nleak:libLLVM\n";
}
#endif
