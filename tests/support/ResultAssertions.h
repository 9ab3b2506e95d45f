#pragma once

#include "base/Result.h"

#include <gtest/gtest.h>

// ASSERT_TRUE(Succeeded(LoadMap())) fails with the result's own message.
inline ::testing::AssertionResult Succeeded(const CResult& result)
{
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.Message();
}
