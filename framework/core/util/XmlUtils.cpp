#include "framework/core/util/XmlUtils.h"

#include <tinyxml.h>

#include <cstdlib>

namespace qel {

const char* XmlUtils::getFirstChildElementText(const TiXmlElement* element, const char* name) {
    const TiXmlElement* child = element ? element->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

bool XmlUtils::getFirstChildElementInt(const TiXmlElement* element, const char* name, int& out) {
    const char* text = getFirstChildElementText(element, name);
    if (text)
        out = std::atoi(text);
    return text != nullptr;
}

bool XmlUtils::getFirstChildElementBool(const TiXmlElement* element, const char* name, bool& out) {
    int value = 0;
    if (!getFirstChildElementInt(element, name, value))
        return false;
    out = value != 0;
    return true;
}

} // namespace qel
