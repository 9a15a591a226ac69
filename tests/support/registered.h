#pragma once

#include "platform/registry/locator.h"

#include <memory>

// The registry's T, registered first (made with no arguments) when it is missing.
template <typename T> T &registeredIn(Locator &registry) {
    if (!registry.isRegistered<T>())
        registry.registerSingleton(std::make_unique<T>());
    return *registry.get<T>();
}
