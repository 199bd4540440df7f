#include "platform/tlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace {

struct Item {
  std::string name;
  int key = 0;
};
using ItemPtr = std::shared_ptr<Item>;

TList<Item> ListOf(const std::vector<std::pair<std::string, int>>& items) {
  TList<Item> list;
  for (const auto& [name, key] : items) list.Add(std::make_shared<Item>(Item{name, key}));
  return list;
}

TList<Item> Letters(const std::string& letters) {
  std::vector<std::pair<std::string, int>> items;
  for (char c : letters) items.emplace_back(std::string(1, c), 0);
  return ListOf(items);
}

std::string Names(const TList<Item>& list) {
  std::string out;
  for (const ItemPtr& item : list) out += item->name;
  return out;
}

ItemPtr Named(const TList<Item>& list, const std::string& name) {
  for (const ItemPtr& item : list) {
    if (item->name == name) return item;
  }
  return nullptr;
}

// The game's comparators: 1 for equal keys.
int ByKey(const Item& a, const Item& b) { return a.key < b.key ? -1 : 1; }

}  // namespace

TEST(TList, BasicOperations) {
  TList<Item> list = Letters("BC");
  list.AddFirst(std::make_shared<Item>(Item{"A"}));
  list.AddLast(std::make_shared<Item>(Item{"D"}));
  list.Add(nullptr);  // not an object: ignored
  EXPECT_EQ(Names(list), "ABCD");
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.First()->name, "A");
  EXPECT_EQ(list.Last()->name, "D");
  EXPECT_EQ(list.ValueAtIndex(2)->name, "C");
  EXPECT_EQ(list.ValueAtIndex(4), nullptr);
  EXPECT_EQ(list.ValueAtIndex(-1), nullptr);

  const ItemPtr c = Named(list, "C");
  EXPECT_TRUE(list.Contains(c));
  EXPECT_TRUE(list.Contains(c.get()));
  EXPECT_EQ(list.IndexOf(c), 2);
  EXPECT_FALSE(list.Contains(std::make_shared<Item>(Item{"C"})));  // identity, not equality

  list.Add(c);  // the same object twice: Remove takes the first occurrence
  EXPECT_EQ(Names(list), "ABCDC");
  EXPECT_TRUE(list.Remove(c.get()));
  EXPECT_EQ(Names(list), "ABDC");
  EXPECT_EQ(list.IndexOf(c), 3);
  EXPECT_TRUE(list.Remove(c));
  EXPECT_FALSE(list.Remove(c));
  EXPECT_EQ(list.IndexOf(c), -1);

  TList<Item> copy = list;
  copy.Remove(copy.First());
  EXPECT_EQ(Names(list), "ABD");
  EXPECT_EQ(Names(copy), "BD");
  EXPECT_EQ(copy.First(), list.ValueAtIndex(1));  // the copy shares the objects

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(Names(list), "");
}

namespace {

struct WalkCase {
  const char* what;
  // Called on each visit with the list and the visited element.
  std::function<void(TList<Item>&, const ItemPtr&)> onVisit;
  const char* visited;
  const char* after;
};

}  // namespace

TEST(TList, WalkSurvivesChangesDuringTheVisit) {
  const auto named = [](TList<Item>& l, const char* n) { return Named(l, n); };
  const WalkCase cases[] = {
      {"remove each visited element", [](TList<Item>& l, const ItemPtr& e) { l.Remove(e); }, "ABCDE", ""},
      {"remove the next element",
       [&](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "B") l.Remove(named(l, "C"));
       },
       "ABDE", "ABDE"},
      {"remove the visited and the next element",
       [&](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "B") {
           l.Remove(e);
           l.Remove(named(l, "C"));
         }
       },
       "ABDE", "ADE"},
      {"remove an element already visited",
       [&](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "C") l.Remove(named(l, "A"));
       },
       "ABCDE", "BCDE"},
      {"add at both ends",
       [](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "B") {
           l.AddFirst(std::make_shared<Item>(Item{"Y"}));
           l.Add(std::make_shared<Item>(Item{"Z"}));
         }
       },
       "ABCDEZ", "YABCDEZ"},
      {"remove the last element, then add",
       [](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "E") {
           l.Remove(e);
           l.Add(std::make_shared<Item>(Item{"Z"}));
         }
       },
       "ABCDEZ", "ABCDZ"},
      {"clear, then add",
       [](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "B") {
           l.Clear();
           l.Add(std::make_shared<Item>(Item{"Z"}));
         }
       },
       "ABZ", "Z"},
      {"remove everything ahead one by one",
       [](TList<Item>& l, const ItemPtr& e) {
         if (e->name == "A") {
           for (const char* n : {"E", "C", "D", "B"}) l.Remove(Named(l, n));
         }
       },
       "A", "A"},
  };
  for (const auto& c : cases) {
    for (bool useForEach : {false, true}) {
      TList<Item> list = Letters("ABCDE");
      std::string visited;
      const auto visit = [&](const ItemPtr& e) {
        visited += e->name;
        c.onVisit(list, e);
      };
      if (useForEach) {
        list.ForEach(visit);
      } else {
        for (const ItemPtr& e : list) visit(e);
      }
      EXPECT_EQ(visited, c.visited) << c.what << (useForEach ? " (ForEach)" : " (range-for)");
      EXPECT_EQ(Names(list), c.after) << c.what;
      EXPECT_EQ(list.Count(), static_cast<int>(std::string(c.after).size())) << c.what;
    }
  }
}

TEST(TList, QueriesDuringAWalkSeeOnlyLiveElements) {
  TList<Item> list = Letters("ABCD");
  std::weak_ptr<Item> removed;
  for (const ItemPtr& e : list) {
    if (e->name != "B") continue;
    removed = e;
    list.Remove(e);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ValueAtIndex(1)->name, "C");
    EXPECT_EQ(list.IndexOf(Named(list, "D")), 2);
    EXPECT_FALSE(list.Contains(e));
    EXPECT_EQ(e->name, "B");  // still alive while it is visited
    // A nested walk during the outer one sees the list as it is now.
    std::string inner;
    for (const ItemPtr& f : list) inner += f->name;
    EXPECT_EQ(inner, "ACD");
  }
  EXPECT_TRUE(removed.expired());  // released once the walk is over
  EXPECT_EQ(Names(list), "ACD");
}

TEST(TList, NestedWalksRemovingElements) {
  TList<Item> list = Letters("ABCDE");
  std::string outer;
  for (const ItemPtr& e : list) {
    outer += e->name;
    if (e->name == "A") {
      for (const ItemPtr& f : list) {
        if (f->name == "B" || f->name == "D") list.Remove(f);
      }
    }
  }
  EXPECT_EQ(outer, "ACE");
  EXPECT_EQ(Names(list), "ACE");
}

TEST(TList, SortTieTable) {
  const struct {
    std::vector<std::pair<std::string, int>> in;
    const char* out;
  } cases[] = {
      {{{"A", 0}, {"B", 0}}, "BA"},
      {{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}}, "EDCBA"},
      {{{"A", 3}, {"B", 1}, {"C", 3}, {"D", 2}}, "BDCA"},
      {{{"A", 2}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 2}}, "DBECA"},
      {{{"A", 5}, {"B", 5}, {"C", 1}, {"D", 5}, {"E", 1}, {"F", 5}, {"G", 1}}, "GECFDBA"},
      {{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}}, "ABCDE"},
      // Needs the lone final run counted as a merge, or the k = 2 pass ends the sort.
      {{{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}, "EDCBA"},
      {{{"A", 1}}, "A"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    TList<Item> list = ListOf(c.in);
    list.Sort(true, ByKey);
    EXPECT_EQ(Names(list), c.out);
    EXPECT_EQ(list.Last(), list.ValueAtIndex(list.Count() - 1));
  }
}

TEST(TList, SortDirectionsAndComparators) {
  TList<Item> list = ListOf({{"A", 1}, {"B", 3}, {"C", 2}, {"D", 3}});
  list.Sort(false, ByKey);  // descending: on a tie the left element stays first
  EXPECT_EQ(Names(list), "BDCA");

  TList<Item> equal = Letters("ABCDE");
  equal.Sort(false, ByKey);
  EXPECT_EQ(Names(equal), "ABCDE");

  TList<Item> zeroOnTies = ListOf({{"A", 0}, {"B", 1}, {"C", 0}});
  zeroOnTies.Sort(true, [](const Item& a, const Item& b) { return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0); });
  EXPECT_EQ(Names(zeroOnTies), "ACB");
}

// With 1 on ties, every pair of equal keys meets once, left run before right run, so the
// whole result is "key ascending, input position descending" for any input.
TEST(TList, SortPutsEqualKeysInReverseInputOrder) {
  SeedEngineRandom(1122);
  for (int size : {3, 7, 16, 33, 100}) {
    std::vector<std::pair<std::string, int>> in;
    for (int i = 0; i < size; ++i) in.emplace_back(std::to_string(i), RandomInt(1, 5));
    TList<Item> list = ListOf(in);
    list.Sort(true, ByKey);

    std::vector<int> order(size);
    for (int i = 0; i < size; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return in[a].second != in[b].second ? in[a].second < in[b].second : a > b; });
    std::string expected;
    for (int i : order) expected += in[i].first;
    EXPECT_EQ(Names(list), expected) << size;
  }
}

TEST(TList, SortDuringAWalkKeepsTheWalkSafe) {
  TList<Item> list = ListOf({{"A", 4}, {"B", 3}, {"C", 2}, {"D", 1}});
  int visits = 0;
  for (const ItemPtr& e : list) {
    ASSERT_LT(++visits, 10);
    if (e->name == "B") {
      list.Remove(e);
      list.Sort(true, ByKey);
    }
  }
  EXPECT_EQ(Names(list), "DCA");
  EXPECT_EQ(list.Count(), 3);
}

// Each walk that ends with removed elements frees them, whether removed by the walk itself, by
// a walk nested in it or before a sort inside it; walks that remove nothing free nothing early.
TEST(TList, EveryWalkReleasesWhatItRemoved) {
  const struct {
    const char* remove;  // removed during the walk, one per walk, in turn
    bool nested;         // removed from inside a second walk
    bool sortAfter;      // the list is sorted after the removal, still inside the walk
  } cases[] = {
      {"BCA", false, false},
      {"BCA", true, false},
      {"DBC", false, true},
      {"DBC", true, true},
  };
  for (const auto& c : cases) {
    TList<Item> list = ListOf({{"A", 3}, {"B", 1}, {"C", 2}, {"D", 0}});
    std::string left = "ABCD";
    for (const char* r = c.remove; *r; ++r) {
      const std::string name(1, *r);
      std::weak_ptr<Item> removed = Named(list, name);
      for (const ItemPtr& e : list) {
        if (e->name != name) continue;
        if (c.nested) {
          for (const ItemPtr& f : list)
            if (f == e) list.Remove(f);
        } else {
          list.Remove(e);
        }
        if (c.sortAfter) list.Sort(true, ByKey);
        EXPECT_FALSE(removed.expired()) << name;
      }
      EXPECT_EQ(Names(list).size(), left.size() - 1);
      EXPECT_TRUE(removed.expired()) << "walk removing " << name << (c.nested ? ", nested" : "");
      left.erase(left.find(*r), 1);
      std::string sorted = Names(list);
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, left);
      EXPECT_EQ(list.Count(), static_cast<int>(left.size()));
    }
  }
}

// Removed elements are let go at once outside a walk, and the places they leave are taken by
// later additions without disturbing the elements still listed, through several rounds.
TEST(TList, RemovedElementsAreLetGoAndTheirPlacesReused) {
  TList<Item> list;
  std::vector<std::weak_ptr<Item>> gone;
  std::string expected;
  int next = 0;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 12; ++i) {
      const char name = static_cast<char>('A' + next++ % 26);
      (i % 2 == 0 ? list.AddLast(std::make_shared<Item>(Item{std::string(1, name), 0}))
                  : list.AddFirst(std::make_shared<Item>(Item{std::string(1, name), 0})));
      expected = i % 2 == 0 ? expected + name : name + expected;
    }
    // Every third element goes, from the front.
    for (int i = 0; i < static_cast<int>(expected.size()); i += 2) {
      ItemPtr item = list.ValueAtIndex(i);
      ASSERT_TRUE(item);
      gone.push_back(item);
      list.Remove(item);
      item.reset();
      EXPECT_TRUE(gone.back().expired()) << "round " << round;
      expected.erase(static_cast<size_t>(i), 1);
    }
    EXPECT_EQ(Names(list), expected) << "round " << round;
    EXPECT_EQ(list.Count(), static_cast<int>(expected.size()));
    EXPECT_EQ(list.Last()->name, expected.substr(expected.size() - 1));
  }
}
