#pragma once

#include <functional>
#include <memory>

// Makes the state holder that a page owns for one visit, with the repositories
// the feature's registration built for it.
template <typename Holder> using HolderMaker = std::function<std::unique_ptr<Holder>()>;
