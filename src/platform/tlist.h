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
