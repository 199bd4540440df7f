/*
 * Searches the attributes in order; the returned pointer holds only while that vector is
 * unchanged.
 */
#include "xml_element.h"

const std::string* XmlElement::Attribute(const std::string& key) const {
  for (const auto& [k, v] : attributes) {
    if (k == key) return &v;
  }
  return nullptr;
}
