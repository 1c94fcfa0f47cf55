#pragma once

namespace Patterns::Singleton {

// A plain object created on first use and kept for the whole process.
// T keeps its constructor private and befriends BaseSingleton<T>.
template <class T>
class BaseSingleton {
public:
    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

    // Created once, also under concurrent first reads.
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    BaseSingleton() = default;
    ~BaseSingleton() = default;
};

} // namespace Patterns::Singleton
