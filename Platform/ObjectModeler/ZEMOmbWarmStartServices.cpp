#include "ZEMOmbWarmStartServices.h"

namespace {
int commits = 0;
}

void ZEMOmbWarmStartServices::CommitTransaction() { ++commits; }
int ZEMOmbWarmStartServices::GetCommitCount() { return commits; }
