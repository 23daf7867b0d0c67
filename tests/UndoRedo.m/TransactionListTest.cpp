// The numbered transaction list of the undo engines against a plain model:
// long random runs of appends, clears and state changes (undone, bound),
// with every neighbour question asked at every number after each change.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ZEMAfrTransactionList.h"
#include "ZEMFrmTransaction.h"

namespace {

struct Model {
  // Number -> transaction, the filled slots only.
  std::map<int, ZEMFrmTransaction*> filled;
  int count = 0;

  static bool Passed(const ZEMFrmTransaction* t) { return t->_aborted && t->_busy; }
  int AtOrBelow(int n, bool open) const {
    for (auto it = filled.upper_bound(n); it != filled.begin();)
      if (--it; !open || !Passed(it->second)) return it->first;
    return 0;
  }
  int Above(int n, bool open) const {
    for (auto it = filled.upper_bound(n); it != filled.end(); ++it)
      if (!open || !Passed(it->second)) return it->first;
    return 0;
  }
};

struct Case {
  const char* name;
  // Out of 100: append, clear the top, clear another (the lowest one when
  // fromBottom), change a state.
  int append, clearTop, clearOther;
  bool fromBottom;
  int steps;
};

class TransactionListTest : public ::testing::TestWithParam<Case> {
protected:
  ZEMFrmTransaction* Make(int number) {
    owned.push_back(std::make_unique<ZEMFrmTransaction>(nullptr, ZEMListValZEMBaseUnknown_var(), number,
                                                        ZEMUnicodeString::FromUTF8("t")));
    return owned.back().get();
  }
  // Every question at every number of a short list; on a long one (past a
  // level of the index) around its highest and lowest filled numbers, at
  // both ends and at some numbers between.
  void Check(const ZEMAfrTransactionList& list, const Model& model, int step, std::mt19937& random) {
    ASSERT_EQ(list.Count(), model.count) << "step " << step;
    std::vector<int> numbers;
    if (model.count <= 300) {
      for (int n = -1; n <= model.count + 2; ++n) numbers.push_back(n);
    } else {
      int near = 0;
      for (auto it = model.filled.begin(); it != model.filled.end() && near < 8; ++it, ++near)
        numbers.insert(numbers.end(), {it->first - 1, it->first, it->first + 1});
      near = 0;
      for (auto it = model.filled.rbegin(); it != model.filled.rend() && near < 8; ++it, ++near)
        numbers.insert(numbers.end(), {it->first - 1, it->first, it->first + 1});
      for (int n = -1; n <= 2; ++n) numbers.insert(numbers.end(), {n, model.count + n});
      std::uniform_int_distribution<int> any(1, model.count);
      for (int i = 0; i < 20; ++i) numbers.push_back(any(random));
    }
    for (int n : numbers) {
      const auto it = model.filled.find(n);
      const ZEMFrmTransaction* at = it == model.filled.end() ? nullptr : it->second;
      ASSERT_EQ(list.At(n), at) << "step " << step << " at " << n;
      ASSERT_EQ(list.FilledAtOrBelow(n), model.AtOrBelow(n, false)) << "step " << step << " n " << n;
      ASSERT_EQ(list.FilledAbove(n), model.Above(n, false)) << "step " << step << " n " << n;
      ASSERT_EQ(list.OpenAtOrBelow(n), model.AtOrBelow(n, true)) << "step " << step << " n " << n;
      ASSERT_EQ(list.OpenAbove(n), model.Above(n, true)) << "step " << step << " n " << n;
      ASSERT_EQ(list.IsOpen(n), at && !Model::Passed(at)) << "step " << step << " n " << n;
    }
  }
  std::vector<std::unique_ptr<ZEMFrmTransaction>> owned;
};

TEST_P(TransactionListTest, AnswersAsAPlainListDoes) {
  const Case& c = GetParam();
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> percent(0, 99);
  ZEMAfrTransactionList list;
  Model model;
  for (int step = 0; step < c.steps; ++step) {
    const int roll = percent(random);
    if (roll < c.append || model.filled.empty()) {
      ZEMFrmTransaction* t = Make(model.count + 1);
      ASSERT_EQ(list.Append(t), ++model.count);
      model.filled[model.count] = t;
    } else if (roll < c.append + c.clearTop) {
      const int top = model.filled.rbegin()->first;
      list.Clear(top);
      model.filled.erase(top);
    } else if (roll < c.append + c.clearTop + c.clearOther) {
      auto it = model.filled.begin();
      if (!c.fromBottom)
        std::advance(it, std::uniform_int_distribution<int>(0, static_cast<int>(model.filled.size()) - 1)(random));
      list.Clear(it->first);
      model.filled.erase(it);
    } else {
      auto it = model.filled.begin();
      std::advance(it, std::uniform_int_distribution<int>(0, static_cast<int>(model.filled.size()) - 1)(random));
      it->second->_aborted = percent(random) < 50;
      it->second->_busy = percent(random) < 50;
      list.Noted(it->first);
    }
    ASSERT_NO_FATAL_FAILURE(Check(list, model, step, random));
  }
}

// Past a level of the index, the words above the undone and bound ones
// emptied from the top: an upward search from below finds nothing open.
TEST_F(TransactionListTest, AnUpwardSearchEndsAtTheEmptiedLastWord) {
  std::mt19937 random(1);
  ZEMAfrTransactionList list;
  Model model;
  for (int n = 1; n <= 4200; ++n) {
    ZEMFrmTransaction* t = Make(n);
    list.Append(t);
    model.filled[++model.count] = t;
    if (n > 1) {
      t->_aborted = t->_busy = 1;
      list.Noted(n);
    }
  }
  for (int n = 4200; n > 4160; --n) {
    list.Clear(n);
    model.filled.erase(n);
  }
  EXPECT_EQ(list.OpenAbove(1), 0);
  ASSERT_NO_FATAL_FAILURE(Check(list, model, 0, random));
}

// Sessions of steps, each emptying the top and appending above it (short,
// and long enough for the index's upper level), one whose oldest steps go
// (the bottom given back), both at once (the empty run under the top and
// the bottom given back), and one of anything anywhere.
INSTANTIATE_TEST_SUITE_P(Sessions, TransactionListTest,
                         ::testing::Values(Case{"StepsAtTheTop", 50, 40, 2, false, 1500},
                                           Case{"ALongSession", 50, 46, 1, false, 20000},
                                           Case{"OldestGoFirst", 48, 2, 45, true, 3000},
                                           Case{"StepsAtTheTopAsTheOldestGo", 45, 30, 20, true, 6000},
                                           Case{"Anywhere", 35, 15, 20, false, 1500}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
