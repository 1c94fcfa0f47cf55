#pragma once
#include <string>
#include <typeinfo>

// Readable class names for log lines and singleton object names.
class TypeName {
public:
    // The unqualified class name ("RemoteConfigHandler", not "ns::RemoteConfigHandler").
    static std::string Of(const std::type_info& type);

    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};
