/*
 * Pulls start tags, end tags and text out of an in-memory XML part one token at a time, holding
 * views into the caller's buffer, which must outlive the scanner. next() drives everything: it
 * hands tags to readStartTag and readEndTag, which keep the tag stack, depth_ and the current
 * name. nextStart, nextChild, text and skip are loops over next() that stop on a depth condition.
 * Attributes belong to the start tag just returned and are replaced by the next one, so they must
 * be read before advancing. Text references are decoded only when text() asks for them.
 */
#include "office/detail/XmlScanner.h"

#include "office/CellAddress.h"

#include <charconv>

namespace office::detail {

namespace {
// These limits on nesting and on attributes per tag bound the memory a malformed part can make the
// scanner use.
constexpr int kMaxDepth = 256;
constexpr std::size_t kMaxAttributes = 256;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A name runs until whitespace or any markup character. Names are not checked beyond being
// non-empty.
bool IsNameStop(char c)
{
    return IsSpace(c) || c == '>' || c == '/' || c == '=' || c == '<' || c == '"' || c == '\'';
}

// Drops everything up to the first colon, so "x:row" gives "row". Namespace URIs are consulted
// only by attrNs.
std::string_view LocalOf(std::string_view qname)
{
    const std::size_t colon = qname.find(':');
    return colon == std::string_view::npos ? qname : qname.substr(colon + 1);
}

// Callers pass code points that decodeInto has already limited to 1..0x10FFFF without surrogates.
// For example 0x20AC gives the bytes E2 82 AC.
void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

XmlScanner::XmlScanner(std::string_view data, std::string part) : data_(data), part_(std::move(part))
{
    // A UTF-8 byte order mark is skipped so it is not taken as text before the root element.
    if (data_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
}

void XmlScanner::fail(const char* why) const
{
    throw WorkbookError("the workbook is damaged (" + part_ + "): " + why);
}

void XmlScanner::skipPast(std::string_view terminator, const char* what)
{
    const std::size_t end = data_.find(terminator, pos_);
    if (end == std::string_view::npos)
        fail(what);
    pos_ = end + terminator.size();
}

void XmlScanner::decodeInto(std::string& out, std::string_view raw) const
{
    std::size_t i = 0;
    while (i < raw.size()) {
        // Runs of plain text up to the next '&' or carriage return are copied in one append.
        const std::size_t amp = raw.find_first_of("&\r", i);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(i));
            return;
        }
        out.append(raw.substr(i, amp - i));
        // CR LF and a lone CR each give one newline.
        if (raw[amp] == '\r') {  // line ends are read as "\n"
            out += '\n';
            i = amp + 1;
            if (i < raw.size() && raw[i] == '\n')
                ++i;
            continue;
        }
        const std::size_t semi = raw.find(';', amp);
        // The distance from '&' to ';' is capped at 12, so a stray '&' cannot pair with a far-off
        // semicolon. References padded with many leading zeros are refused by this cap.
        if (semi == std::string_view::npos || semi - amp > 12)
            fail("malformed character reference");
        const std::string_view ent = raw.substr(amp + 1, semi - amp - 1);
        if (ent == "lt")
            out += '<';
        else if (ent == "gt")
            out += '>';
        else if (ent == "amp")
            out += '&';
        else if (ent == "quot")
            out += '"';
        else if (ent == "apos")
            out += '\'';
        else if (ent.size() > 1 && ent[0] == '#') {
            unsigned cp = 0;
            // Only a lowercase 'x' marks hexadecimal, so "&#x41;" and "&#65;" both give 'A'.
            const bool hex = ent[1] == 'x';
            const std::string_view digits = ent.substr(hex ? 2 : 1);
            auto res = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // Rejects empty digits, trailing junk, overflow, NUL, surrogate code points and values
            // past the Unicode range.
            if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size() || cp == 0 ||
                cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                fail("invalid character reference");
            AppendUtf8(out, cp);
        } else {
            fail("entity references are not accepted");
        }
        i = semi + 1;
    }
}

// Called with pos_ on '<'. Parses the name and every attribute, decoding each value eagerly, then
// pushes the element. For a self-closing tag it also sets pendingEnd_, so the following next()
// reports the end without reading input.
void XmlScanner::readStartTag()
{
    ++pos_;  // '<'
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !IsNameStop(data_[pos_]))
        ++pos_;
    const std::string_view qname = data_.substr(start, pos_ - start);
    if (qname.empty())
        fail("malformed start tag");
    // Depth 0 after a root was seen means the root already closed, so a second top-level element
    // is refused.
    if (depth_ == 0 && rootSeen_)
        fail("content after the document element");
    if (depth_ >= kMaxDepth)
        fail("elements nested too deeply");
    // attrs_ keeps its slots and their string capacity across tags. Only attrCount_ marks how many
    // belong to the current tag.
    attrCount_ = 0;
    while (true) {
        while (pos_ < data_.size() && IsSpace(data_[pos_]))
            ++pos_;
        if (pos_ >= data_.size())
            fail("unterminated start tag");
        const char c = data_[pos_];
        if (c == '>') {
            ++pos_;
            break;
        }
        if (c == '/') {
            if (pos_ + 1 >= data_.size() || data_[pos_ + 1] != '>')
                fail("malformed start tag");
            pos_ += 2;
            pendingEnd_ = true;
            break;
        }
        const std::size_t an = pos_;
        while (pos_ < data_.size() && !IsNameStop(data_[pos_]))
            ++pos_;
        const std::string_view aname = data_.substr(an, pos_ - an);
        while (pos_ < data_.size() && IsSpace(data_[pos_]))
            ++pos_;
        if (aname.empty() || pos_ >= data_.size() || data_[pos_] != '=')
            fail("malformed attribute");
        ++pos_;
        while (pos_ < data_.size() && IsSpace(data_[pos_]))
            ++pos_;
        if (pos_ >= data_.size() || (data_[pos_] != '"' && data_[pos_] != '\''))
            fail("malformed attribute");
        const char quote = data_[pos_++];
        const std::size_t end = data_.find(quote, pos_);
        if (end == std::string_view::npos)
            fail("unterminated attribute");
        const std::string_view raw = data_.substr(pos_, end - pos_);
        if (raw.find('<') != std::string_view::npos)
            fail("'<' in an attribute value");
        pos_ = end + 1;
        if (attrCount_ >= kMaxAttributes)
            fail("too many attributes");
        if (attrs_.size() <= attrCount_)
            attrs_.emplace_back();
        Attribute& a = attrs_[attrCount_++];
        a.qname = aname;
        a.local = LocalOf(aname);
        a.value.clear();
        decodeInto(a.value, raw);
        // Tabs and line ends in the value become spaces, following attribute-value normalization.
        for (char& ch : a.value)
            if (ch == '\t' || ch == '\n')
                ch = ' ';
        // Declarations are appended in document order and never removed, so attrNs consults the
        // latest declaration of a prefix.
        if (aname.substr(0, 6) == "xmlns:")
            namespaces_.emplace_back(std::string(aname.substr(6)), a.value);
    }
    // The prefixed name is pushed so the end tag can be matched by its exact spelling.
    stack_.push_back(qname);
    ++depth_;
    name_ = LocalOf(qname);
    rootSeen_ = true;
}

void XmlScanner::readEndTag()
{
    pos_ += 2;  // "</"
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !IsNameStop(data_[pos_]))
        ++pos_;
    const std::string_view qname = data_.substr(start, pos_ - start);
    while (pos_ < data_.size() && IsSpace(data_[pos_]))
        ++pos_;
    if (pos_ >= data_.size() || data_[pos_] != '>')
        fail("malformed end tag");
    ++pos_;
    // The end tag must match byte for byte, prefix included, so "</x:row>" does not close "<row>".
    if (stack_.empty() || stack_.back() != qname)
        fail("mismatched end tag");
    stack_.pop_back();
    --depth_;
    // name_ now reports the element just closed.
    name_ = LocalOf(qname);
}

XmlScanner::Token XmlScanner::next()
{
    // The self-closing tag returned last time as Start now yields its End and clears the
    // attributes, with no input consumed.
    if (pendingEnd_) {
        pendingEnd_ = false;
        name_ = LocalOf(stack_.back());
        stack_.pop_back();
        --depth_;
        attrCount_ = 0;
        return Token::End;
    }
    while (true) {
        if (pos_ >= data_.size()) {
            if (depth_ != 0 || !rootSeen_)
                fail("unexpected end");
            return Token::EndOfDocument;
        }
        if (data_[pos_] == '<') {
            const std::string_view rest = data_.substr(pos_);
            // Processing instructions, including the XML declaration, and comments are skipped
            // wherever they occur.
            if (rest.substr(0, 2) == "<?") {
                skipPast("?>", "unterminated processing instruction");
                continue;
            }
            if (rest.substr(0, 4) == "<!--") {
                skipPast("-->", "unterminated comment");
                continue;
            }
            // The CDATA content is returned raw and flagged in cdata_, so text() appends it
            // without decoding references.
            if (rest.substr(0, 9) == "<![CDATA[") {
                if (depth_ == 0)
                    fail("text outside the document element");
                const std::size_t end = data_.find("]]>", pos_ + 9);
                if (end == std::string_view::npos)
                    fail("unterminated CDATA section");
                textRaw_ = data_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
                cdata_ = true;
                return Token::Text;
            }
            // Any other "<!" construct is refused, so no custom entity can ever be defined.
            if (rest.substr(0, 2) == "<!")
                fail("document type declarations are not accepted");
            if (rest.substr(0, 2) == "</") {
                readEndTag();
                return Token::End;
            }
            readStartTag();
            return Token::Start;
        }
        std::size_t end = data_.find('<', pos_);
        if (end == std::string_view::npos)
            end = data_.size();
        textRaw_ = data_.substr(pos_, end - pos_);
        pos_ = end;
        // Between top-level constructs, whitespace is dropped rather than returned.
        if (depth_ == 0) {
            for (char c : textRaw_)
                if (!IsSpace(c))
                    fail("text outside the document element");
            continue;
        }
        cdata_ = false;
        return Token::Text;
    }
}

bool XmlScanner::nextStart()
{
    while (true) {
        const Token t = next();
        if (t == Token::Start)
            return true;
        if (t == Token::EndOfDocument)
            return false;
    }
}

// Pass the depth() read right after an element's Start. For example, with <sheetData> open at
// depth 2, <row> arrives as Start at depth 3 (true). </row> brings the depth back to 2, not below
// 2, so the loop goes on. </sheetData> brings it to 1 < 2 (false). Any Start returns true,
// grandchildren included, so each child must be consumed before the next call.
bool XmlScanner::nextChild(int depth)
{
    while (true) {
        const Token t = next();
        if (t == Token::Start)
            return true;
        if (t == Token::End && depth_ < depth)
            return false;
        if (t == Token::EndOfDocument)
            fail("unexpected end");
    }
}

// Concatenates all text below the current element, including nested elements' text, and stops once
// that element's End is consumed. A self-closing element yields an empty string through its
// pending End.
std::string XmlScanner::text()
{
    std::string out;
    const int depth = depth_;
    while (true) {
        const Token t = next();
        if (t == Token::Text) {
            if (cdata_)
                out.append(textRaw_);
            else
                decodeInto(out, textRaw_);
        } else if (t == Token::End && depth_ < depth) {
            return out;
        } else if (t == Token::EndOfDocument) {
            fail("unexpected end");
        }
    }
}

void XmlScanner::skip()
{
    // Consumes tokens until the depth drops below the current element's depth, that is, until its
    // End has been read.
    const int depth = depth_;
    while (depth_ >= depth)
        if (next() == Token::EndOfDocument)
            fail("unexpected end");
}

std::string_view XmlScanner::attr(std::string_view local) const
{
    for (std::size_t i = 0; i < attrCount_; ++i)
        if (attrs_[i].local == local && attrs_[i].qname.substr(0, 5) != "xmlns")
            return attrs_[i].value;
    return {};
}

bool XmlScanner::has(std::string_view local) const
{
    for (std::size_t i = 0; i < attrCount_; ++i)
        if (attrs_[i].local == local && attrs_[i].qname.substr(0, 5) != "xmlns")
            return true;
    return false;
}

// Only prefixed attributes qualify. The latest declaration of the prefix decides: a prefix bound
// to another URI rejects that attribute, and an undeclared prefix never matches.
std::string_view XmlScanner::attrNs(std::string_view ns, std::string_view local) const
{
    for (std::size_t i = 0; i < attrCount_; ++i) {
        const Attribute& a = attrs_[i];
        const std::size_t colon = a.qname.find(':');
        if (colon == std::string_view::npos || a.local != local)
            continue;
        const std::string_view prefix = a.qname.substr(0, colon);
        for (auto it = namespaces_.rbegin(); it != namespaces_.rend(); ++it)
            if (it->first == prefix) {
                if (it->second == ns)
                    return a.value;
                break;
            }
    }
    return {};
}

}  // namespace office::detail
