#include "reliability/reliability_backend.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace kelvo {

namespace {

constexpr const char* moduleName = "libkelvo_openturns.so";

const ReliabilityBackend* loadBackend()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    void* module = nullptr;
    // Beside the program in a build tree, under the library folder once installed.
    if (!error)
        module = dlopen((program.parent_path() / moduleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!error && !module)
        module = dlopen(
            (program.parent_path().parent_path() / KELVO_MODULE_INSTALL_DIR / moduleName).c_str(),
            RTLD_NOW | RTLD_LOCAL);
    if (!module)
        module = dlopen(moduleName, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw EReliabilityUnavailable(std::string("the reliability methods cannot be loaded: ") +
                                      dlerror());
    const auto entry = reinterpret_cast<decltype(&kelvoReliabilityBackend)>(
        dlsym(module, "kelvoReliabilityBackend"));
    if (!entry)
        throw EReliabilityUnavailable(std::string("the reliability methods cannot be loaded: ") +
                                      dlerror());
    return entry();
}

} // namespace

const ReliabilityBackend& reliabilityBackend()
{
    static std::once_flag once;
    static const ReliabilityBackend* backend = nullptr;
    std::call_once(once, [] { backend = loadBackend(); });
    return *backend;
}

} // namespace kelvo
