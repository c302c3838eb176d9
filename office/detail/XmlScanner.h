#pragma once
// A small, strict XML pull scanner over UTF-8 bytes, the one XML reader of
// the workbook package: several times faster than a general stream reader,
// because it decodes nothing it is not asked for. It accepts well-formed
// element content only: a document type declaration (and with it any
// entity but the five predefined ones and character references) is
// refused, as are mismatched tags, unterminated constructs and nesting
// deeper than a fixed limit. Every fault throws WorkbookError.

#include <string>
#include <string_view>
#include <vector>

namespace office::detail {

class XmlScanner {
public:
    XmlScanner(std::string_view data, std::string part);

    // Next start element anywhere (true) or the end of the document (false).
    bool nextStart();
    // Next start element inside the element open at `depth`; false once
    // that element ends.
    bool nextChild(int depth);
    // The text content of the current element, which is then closed.
    std::string text();
    // Skips the rest of the current element.
    void skip();

    // Local name of the current element (prefix removed).
    std::string_view name() const { return name_; }
    int depth() const { return depth_; }
    // Attribute by local name (any prefix), or empty.
    std::string_view attr(std::string_view local) const;
    bool has(std::string_view local) const;
    // Attribute by namespace URI and local name.
    std::string_view attrNs(std::string_view ns, std::string_view local) const;
    const std::string& part() const { return part_; }

private:
    enum class Token { Start, End, Text, EndOfDocument };
    Token next();
    [[noreturn]] void fail(const char* why) const;
    void readStartTag();
    void readEndTag();
    void skipPast(std::string_view terminator, const char* what);
    void decodeInto(std::string& out, std::string_view raw) const;

    struct Attribute {
        std::string_view qname;
        std::string_view local;
        std::string value;
    };

    std::string_view data_;
    std::size_t pos_ = 0;
    std::string part_;
    int depth_ = 0;
    bool pendingEnd_ = false;  // a self-closing tag still owes its end
    std::string_view name_;
    std::vector<std::string_view> stack_;
    std::vector<Attribute> attrs_;
    std::size_t attrCount_ = 0;
    std::vector<std::pair<std::string, std::string>> namespaces_;  // prefix, uri
    std::string_view textRaw_;
    bool rootSeen_ = false;
    bool cdata_ = false;
};

}  // namespace office::detail
