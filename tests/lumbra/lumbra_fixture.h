// A fresh current design per test, so that definitions and the module list
// of one test never leak into another.
#pragma once

#include <gtest/gtest.h>

#include "LUMBRA/design.h"

class LumbraTest : public ::testing::Test {
protected:
  void SetUp() override {
    setCurrentDesign(nullptr);
    design = new VDesign;
    setCurrentDesign(design);
  }
  void TearDown() override { setCurrentDesign(nullptr); }

  VDesign* design = nullptr;
};
