// An object pool: objects are made once by a factory and handed out again after release.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class T> class Pool final {
public:
    explicit Pool(std::function<std::unique_ptr<T>()> factory) : m_factory(std::move(factory)) {}

    // A free object, or a new one from the factory. The pool keeps ownership.
    T& Get()
    {
        if (m_free.empty()) {
            m_all.push_back(m_factory());
            return *m_all.back();
        }
        T* object = m_free.back();
        m_free.pop_back();
        return *object;
    }
    void Release(T& object) { m_free.push_back(&object); }
    // Every object counts as free again (for example when a game's floating texts are cleared).
    void ReleaseAll()
    {
        m_free.clear();
        for (auto& object : m_all) {
            m_free.push_back(object.get());
        }
    }
    std::size_t Size() const { return m_all.size(); }
    std::size_t FreeCount() const { return m_free.size(); }

private:
    std::function<std::unique_ptr<T>()> m_factory;
    std::vector<std::unique_ptr<T>> m_all;
    std::vector<T*> m_free;
};

} // namespace engine
