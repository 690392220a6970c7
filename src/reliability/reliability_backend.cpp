#include "reliability/reliability_backend.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <mutex>

namespace kelvo {

namespace {

constexpr const char* moduleName = "libkelvo_openturns.so";

// The folder of the binary that holds the core: the program, or the Python module that a
// script imported (whose interpreter lives elsewhere). Empty when it cannot be told.
std::filesystem::path coreBinaryFolder()
{
    Dl_info info{};
    link_map* object = nullptr;
    std::error_code error;
    // The program itself has an empty name in the list of loaded objects.
    if (dladdr1(reinterpret_cast<const void*>(&coreBinaryFolder), &info,
                reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) &&
        object && object->l_name && object->l_name[0] != '\0') {
        const std::filesystem::path library = std::filesystem::canonical(object->l_name, error);
        return error ? std::filesystem::path() : library.parent_path();
    }
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

const ReliabilityBackend* loadBackend()
{
    const std::filesystem::path folder = coreBinaryFolder();
    void* module = nullptr;
    // Beside the binary in a build tree or a Python package, under the library folder once
    // the programs are installed.
    if (!folder.empty())
        module = dlopen((folder / moduleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!folder.empty() && !module)
        module = dlopen((folder.parent_path() / KELVO_MODULE_INSTALL_DIR / moduleName).c_str(),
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
