#pragma once
// TList: the framework's ordered list of shared object references.
//
// A walk in order (ForEach or a range-for) survives the removal of the element being visited,
// or of any other element, and goes on with the element that followed it; elements added
// during a walk are visited when added after the walk's position.
//
// Sort is the framework's bottom-up merge sort, whose tie rule the deal and the drawing order
// of equal-depth cards rely on: the left head is taken when compare(left, right) * direction
// <= 0, so with comparators that answer 1 on equal keys, equal elements end in reverse input
// order in an ascending sort. It is deliberately not std::stable_sort.
//
// (Declarations only; the implementation lives in this header below this comment.)
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class TList {
  // A node removed while a walk is running stays linked as a tombstone, so a walk standing
  // on it (or about to step onto it) can still follow its `next`. Tombstones are freed when
  // the last walk ends.
  struct Node {
    std::shared_ptr<T> value;
    Node* prev = nullptr;
    Node* next = nullptr;
    bool removed = false;
  };

 public:
  struct Sentinel {};

  class Iterator {
   public:
    Iterator(TList* list, Node* node) : list_(list), node_(node) {
      list_->walks_++;
      SkipRemoved();
    }
    Iterator(const Iterator& other) : list_(other.list_), node_(other.node_) { list_->walks_++; }
    Iterator& operator=(const Iterator& other) {
      other.list_->walks_++;
      list_->EndWalk();
      list_ = other.list_;
      node_ = other.node_;
      return *this;
    }
    ~Iterator() { list_->EndWalk(); }

    const std::shared_ptr<T>& operator*() const { return node_->value; }
    T* operator->() const { return node_->value.get(); }
    Iterator& operator++() {
      node_ = node_->next;
      SkipRemoved();
      return *this;
    }
    bool operator==(Sentinel) const { return node_ == nullptr; }
    bool operator!=(Sentinel) const { return node_ != nullptr; }

   private:
    void SkipRemoved() {
      while (node_ && node_->removed) node_ = node_->next;
    }
    TList* list_;
    Node* node_;
  };

  TList() = default;
  TList(const TList& other) { AppendAll(other); }
  TList& operator=(const TList& other) {
    if (this != &other) {
      Clear();
      AppendAll(other);
    }
    return *this;
  }
  ~TList() {
    FreeChain(head_);
    FreeGraveyard();
  }

  // A null reference is not added: every element is an object.
  void Add(std::shared_ptr<T> value) { AddLast(std::move(value)); }
  void AddLast(std::shared_ptr<T> value) {
    if (!value) return;
    Node* node = NewNode(std::move(value), tail_, nullptr);
    (tail_ ? tail_->next : head_) = node;
    tail_ = node;
    ++count_;
  }
  void AddFirst(std::shared_ptr<T> value) {
    if (!value) return;
    Node* node = NewNode(std::move(value), nullptr, head_);
    (head_ ? head_->prev : tail_) = node;
    head_ = node;
    ++count_;
  }

  // Removes the first occurrence; false when the object is not in the list.
  bool Remove(const T* object) {
    Node* node = FindNode(object);
    if (!node) return false;
    Drop(node);
    return true;
  }
  bool Remove(const std::shared_ptr<T>& object) { return Remove(object.get()); }

  void Clear() {
    for (Node* node = head_; node;) {
      Node* next = node->next;
      if (!node->removed) Drop(node);
      node = next;
    }
  }

  int Count() const { return static_cast<int>(count_); }
  std::shared_ptr<T> First() const { return ValueAtIndex(0); }
  std::shared_ptr<T> Last() const {
    for (Node* node = tail_; node; node = node->prev) {
      if (!node->removed) return node->value;
    }
    return nullptr;
  }
  // 0-based; null when out of range.
  std::shared_ptr<T> ValueAtIndex(int index) const {
    if (index < 0) return nullptr;
    for (Node* node = head_; node; node = node->next) {
      if (!node->removed && index-- == 0) return node->value;
    }
    return nullptr;
  }
  bool Contains(const T* object) const { return FindNode(object) != nullptr; }
  bool Contains(const std::shared_ptr<T>& object) const { return Contains(object.get()); }
  // Position of the first occurrence, or -1.
  int IndexOf(const T* object) const {
    int index = 0;
    for (Node* node = head_; node; node = node->next) {
      if (node->removed) continue;
      if (node->value.get() == object) return index;
      ++index;
    }
    return -1;
  }
  int IndexOf(const std::shared_ptr<T>& object) const { return IndexOf(object.get()); }

  Iterator begin() const { return Iterator(const_cast<TList*>(this), head_); }
  Sentinel end() const { return {}; }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const std::shared_ptr<T>& value : *this) visit(value);
  }

  // compare(const T&, const T&) answers -1, 0 or 1.
  template <typename Compare>
  void Sort(bool ascending, Compare compare) {
    DetachTombstones();
    if (!head_) return;
    Node* list = head_;
    for (size_t k = 1;; k *= 2) {
      Node* p = list;
      Node* tail = nullptr;
      list = nullptr;
      size_t merges = 0;
      while (p) {
        ++merges;  // a lone final left run counts too, or a 5-element list stops unsorted
        Node* q = p;
        size_t leftSize = 0;
        while (leftSize < k && q) {
          ++leftSize;
          q = q->next;
        }
        size_t rightSize = k;
        while (leftSize > 0 || (rightSize > 0 && q)) {
          Node* taken;
          if (leftSize > 0 && (rightSize == 0 || !q || TakesLeft(ascending, compare(*p->value, *q->value)))) {
            taken = p;
            p = p->next;
            --leftSize;
          } else {
            taken = q;
            q = q->next;
            --rightSize;
          }
          (tail ? tail->next : list) = taken;
          taken->prev = tail;
          tail = taken;
        }
        p = q;
      }
      tail->next = nullptr;
      if (merges <= 1) {
        head_ = list;
        tail_ = tail;
        return;
      }
    }
  }

 private:
  // compare * direction <= 0, without multiplying.
  static bool TakesLeft(bool ascending, int c) { return ascending ? c <= 0 : c >= 0; }

  void AppendAll(const TList& other) {
    for (const std::shared_ptr<T>& value : other) AddLast(value);
  }

  Node* FindNode(const T* object) const {
    for (Node* node = head_; node; node = node->next) {
      if (!node->removed && node->value.get() == object) return node;
    }
    return nullptr;
  }

  void Unlink(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
  }

  void Drop(Node* node) {
    --count_;
    if (walks_ > 0) {
      node->removed = true;
      ++tombstones_;
      return;
    }
    Unlink(node);
    FreeNode(node);
  }

  // Sorting relinks only live nodes. A tombstone moves aside with its `next` untouched, so a
  // walk standing on it still steps onto a node that is allocated.
  void DetachTombstones() {
    for (Node* node = head_; node;) {
      Node* next = node->next;
      if (node->removed) {
        Unlink(node);
        graveyard_.push_back(node);
      }
      node = next;
    }
    tombstones_ = 0;
  }

  void EndWalk() {
    if (--walks_ > 0) return;
    // Most walks remove nothing: the list is not walked a second time for them.
    if (tombstones_ == 0 && graveyard_.empty()) return;
    tombstones_ = 0;
    for (Node* node = head_; node;) {
      Node* next = node->next;
      if (node->removed) {
        Unlink(node);
        FreeNode(node);
      }
      node = next;
    }
    FreeGraveyard();
  }

  void FreeChain(Node* node) {
    while (node) {
      Node* next = node->next;
      FreeNode(node);
      node = next;
    }
  }

  // The nodes come from blocks the list owns, taken in address order, so the nodes of a list
  // built in one go lie side by side and a walk reads a few cache lines rather than one
  // allocation per element.
  Node* NewNode(std::shared_ptr<T> value, Node* prev, Node* next) {
    if (!free_) Grow();
    Node* node = free_;
    free_ = node->next;
    node->value = std::move(value);
    node->prev = prev;
    node->next = next;
    node->removed = false;
    return node;
  }
  // The element goes now, as a deleted node's did; the node waits for the next addition.
  void FreeNode(Node* node) {
    node->value.reset();
    node->prev = nullptr;
    node->next = free_;
    free_ = node;
  }
  void Grow() {
    const size_t size = blocks_.empty() ? kFirstBlock : 2 * blockSize_;
    blocks_.push_back(std::make_unique<Node[]>(size));
    blockSize_ = size;
    Node* block = blocks_.back().get();
    for (size_t i = size; i-- > 0;) {
      block[i].next = free_;
      free_ = &block[i];
    }
  }

  void FreeGraveyard() {
    for (Node* node : graveyard_) FreeNode(node);
    graveyard_.clear();
  }

  static constexpr size_t kFirstBlock = 8;

  std::vector<std::unique_ptr<Node[]>> blocks_;
  size_t blockSize_ = 0;  // nodes in the last block
  Node* free_ = nullptr;
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  size_t count_ = 0;
  int walks_ = 0;          // iterators alive; removals only mark nodes while it is above 0
  size_t tombstones_ = 0;  // removed nodes still linked
  std::vector<Node*> graveyard_;
};
