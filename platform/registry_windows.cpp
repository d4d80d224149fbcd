#include <windows.h>

#include "platform/registry.h"

namespace orvane {

namespace {

class WindowsRegistry final : public Registry {
public:
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 RegistryKey& key) override
    {
        // The predefined roots are 32-bit values sign-extended to the width of
        // a handle, as the platform headers define HKEY_LOCAL_MACHINE.
        const auto rootKey = reinterpret_cast<HKEY>(
            static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<std::int32_t>(root))));
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(rootKey, keyName.c_str(), 0, access, &opened);
        if (status == ERROR_SUCCESS)
            key = reinterpret_cast<RegistryKey>(opened);
        return status;
    }

    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        DWORD storedType = 0;
        DWORD storedSize = size;
        const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(),
                                             nullptr, &storedType, data, &storedSize);
        type = storedType;
        size = storedSize;
        return status;
    }

    long closeKey(RegistryKey key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

}  // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

}  // namespace orvane
