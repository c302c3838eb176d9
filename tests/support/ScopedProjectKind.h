#pragma once
// Registers a project kind for the life of the object in place of the kind
// of the same number registered before, which comes back afterwards. The
// windows the kind holds go with it.

#include "shell/ProjectKind.h"

#include <memory>
#include <utility>

template <class Kind>
class ScopedProjectKind {
public:
    template <class... Args>
    explicit ScopedProjectKind(Args&&... args)
    {
        auto kind = std::make_unique<Kind>(std::forward<Args>(args)...);
        kind_ = kind.get();
        kept_ = UnregisterProjectKind(kind->Number());
        RegisterProjectKind(std::move(kind));
    }
    ~ScopedProjectKind()
    {
        for (const InputWindow& window : kind_->Windows())
            window.unload();
        const int number = kind_->Number();
        UnregisterProjectKind(number);
        if (kept_)
            RegisterProjectKind(std::move(kept_));
    }
    ScopedProjectKind(const ScopedProjectKind&) = delete;
    ScopedProjectKind& operator=(const ScopedProjectKind&) = delete;

    Kind* operator->() const { return kind_; }
    Kind& operator*() const { return *kind_; }

private:
    std::unique_ptr<ProjectKind> kept_;
    Kind* kind_ = nullptr;
};
