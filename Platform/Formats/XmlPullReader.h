#pragma once
// A strict streaming (pull) reader of UTF-8 XML text, read in place.
//
//   FXmlPullReader Reader(Text);              // Text: std::span<char>, changed in place
//   while (Reader.Next() == EXmlEvent::StartElement) ...  // or EndElement, End, Error
//
// It reports the start and the end of every element (a self-closing one
// gives both) with its tag and, at the start, its attributes in document
// order with the five named entities and character references decoded and
// blanks in values turned into spaces, as the XML tree reads them. Text,
// CDATA, comments, processing instructions, the declaration and a DOCTYPE
// without an internal subset are skipped. Names and values point into the
// text, which decoding overwrites: they stay valid while the text lives.
//
// Anything it does not read for certain fails with Error and the byte
// offset, and every later call gives Error again: malformed XML, an unknown
// entity, a NUL byte, a declared encoding other than UTF-8, an internal
// DOCTYPE subset, content after the root element, elements nested deeper
// than FXmlFile::MaxDepth. The XML tree (FXmlFile) says why in words.

#include "Formats/XmlFile.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

enum class EXmlEvent : unsigned char
{
    StartElement,
    EndElement,
    End,
    Error,
};

struct FXmlPullAttribute
{
    std::string_view Name;
    std::string_view Value;
};

class FXmlPullReader
{
public:
    // With Kept, the attributes of every element stay: they are appended
    // there in document order (for a tree that keeps them anyway), and the
    // reader counts upper bounds of the elements and attributes, so that
    // the keeper can make room once.
    explicit FXmlPullReader(std::span<char> Text, std::vector<FXmlPullAttribute>* Kept = nullptr);

    EXmlEvent Next()
    {
        // A self-closing element ends right after it starts, and often.
        if (bSelfClosing_ && !bFailed_)
        {
            bSelfClosing_ = false;
            Tag_ = Open_.back();
            Open_.pop_back();
            return Last_ = EXmlEvent::EndElement;
        }
        return ReadNext();
    }
    // Whether the element just started is self-closing ("<a/>"): its end is the next event.
    bool IsEmptyElement() const { return Last_ == EXmlEvent::StartElement && bSelfClosing_; }

    // The tag of the element just started or ended.
    std::string_view GetTag() const { return Tag_; }
    // The attributes of the element just started.
    std::span<const FXmlPullAttribute> GetAttributes() const { return std::span<const FXmlPullAttribute>(Attributes_).subspan(FirstAttribute_); }
    // Elements open around the current one: 0 for the root element.
    int GetDepth() const { return static_cast<int>(Open_.size()) - (Last_ == EXmlEvent::StartElement ? 1 : 0); }
    // With Kept: the text holds no more elements, nor attributes, than these.
    size_t GetMaxElements() const { return MaxElements_; }
    size_t GetMaxAttributes() const { return MaxAttributes_; }
    // Where reading failed, in bytes from the start of the text.
    size_t GetErrorOffset() const { return ErrorOffset_; }

private:
    EXmlEvent ReadNext();
    EXmlEvent Fail(const char* At);
    // Skips what may stand outside or between elements; false on a fault.
    bool SkipMarkup();
    // Inlined into ReadNext, their one caller.
    inline bool ReadStartTag();
    inline bool ReadEndTag();
    bool CheckDeclaration(const char* From, const char* To) const;

    char* const Begin_;
    char* P_;
    char* const End_;
    // The last ">" of the text (its start when there is none): no tag ends after it.
    const char* LastClose_ = Begin_;
    std::string_view Tag_;
    std::vector<FXmlPullAttribute> OwnAttributes_;
    // OwnAttributes_ or the caller's; the current element's begin at FirstAttribute_.
    std::vector<FXmlPullAttribute>& Attributes_;
    size_t FirstAttribute_ = 0;
    std::vector<std::string_view> Open_;
    EXmlEvent Last_ = EXmlEvent::End;
    bool bSelfClosing_ = false;
    bool bRootSeen_ = false;
    bool bFailed_ = false;
    size_t ErrorOffset_ = 0;
    size_t MaxElements_ = 0;
    size_t MaxAttributes_ = 0;
};
