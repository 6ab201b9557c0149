// Fails the library's allocations one at a time, so that tests run the real
// out-of-memory paths.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "screen/lib_alloc.h"
#include "screen/window.h"

// Runs `operation` with its k-th allocation failing, for k = 0, 1, ... until
// a run no longer reaches the failure; `prepare` sets up a fresh library
// before each run and `check` looks at each run that failed, told which
// allocation failed. The outcome is the run that met no failure: how many
// allocations the operation makes and what it returned.
template <class Result>
struct CleanRun {
    int32_t allocations;
    Result result;
};

template <class Result>
CleanRun<Result> fail_each_allocation(const std::function<void()>& prepare,
                                      const std::function<Result()>& operation,
                                      const std::function<void(int32_t failed, Result)>& check) {
    for (int32_t k = 0;; ++k) {
        prepare();
        lib_alloc_fail_after = k;
        const Result result = operation();
        const bool reached = lib_alloc_fail_after < 0;
        lib_alloc_fail_after = -1;
        if (!reached) return {k, result};
        SCOPED_TRACE(testing::Message() << "allocation " << k << " failed");
        check(k, result);
    }
}
