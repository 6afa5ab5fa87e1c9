#pragma once

class TiXmlElement;

namespace qel {

/// Reads the first child element of a name. The results are null or false when there is none or it has no text.
class XmlUtils {
public:
    [[nodiscard]] static const char* getFirstChildElementText(const TiXmlElement* element, const char* name);
    static bool getFirstChildElementInt(const TiXmlElement* element, const char* name, int& out);
    /// Every number but 0 is true.
    static bool getFirstChildElementBool(const TiXmlElement* element, const char* name, bool& out);
};

} // namespace qel
