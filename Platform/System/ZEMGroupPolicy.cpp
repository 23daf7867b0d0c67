/*
 * Keeps only non-zero policies in one process-wide map; a number without an entry reads as 0, so
 * setting 0 erases it.
 */
#include "ZEMGroupPolicy.h"

#include <map>

namespace {
std::map<int, int>& Policies() {
  static std::map<int, int> policies;
  return policies;
}
}  // namespace

int ZEMGroupPolicy::Get(int policy) {
  const auto it = Policies().find(policy);
  return it == Policies().end() ? 0 : it->second;
}

void ZEMGroupPolicy::Set(int policy, int value) {
  if (value == 0) Policies().erase(policy);
  else Policies()[policy] = value;
}

void ZEMGroupPolicy::ResetForTests() { Policies().clear(); }
