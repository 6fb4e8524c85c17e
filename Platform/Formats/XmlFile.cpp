#include "Core/FileHelper.h"
#include "Core/StringUtil.h"
#include "Formats/TextPosition.h"
#include "Formats/XmlFile.h"

#include <pugixml.hpp>

#include <exception>

// Why a load failed: the message is Before, the position, After (no position
// when Offset is unknown and bPlace is false).
struct FXmlFile::FFault
{
    std::string Before;
    std::string After;
    ptrdiff_t Offset = -1;
    bool bUtf8 = true;
    bool bPlace = true;
};

namespace
{
    // "line 3, column 7" where the text is the parsed one, else the offset.
    std::string Where(std::string_view Text, ptrdiff_t Offset, bool bUtf8)
    {
        if (Offset < 0) return "unknown position";
        if (!bUtf8) return Printf("offset %td", Offset);
        const FTextPosition At = TextPositionAt(Text, static_cast<size_t>(Offset));
        return Printf("line %zu, column %zu", At.Line, At.Column);
    }

    // The first element nested deeper than MaxDepth; pugixml walks the tree
    // without recursion and calls back once per node.
    struct FDepthCheck : pugi::xml_tree_walker
    {
        pugi::xml_node TooDeep;

        bool for_each(pugi::xml_node& Node) override
        {
            // The walker counts the document's children as depth 0.
            if (depth() < FXmlFile::MaxDepth || Node.type() != pugi::node_element) return true;
            TooDeep = Node;
            return false;
        }
    };
}

FXmlFile::FXmlFile() = default;

FXmlFile::FXmlFile(std::string_view PathOrText, EConstructMethod Method)
{
    LoadFile(PathOrText, Method);
}

FXmlFile::~FXmlFile() = default;
FXmlFile::FXmlFile(FXmlFile&&) noexcept = default;
FXmlFile& FXmlFile::operator=(FXmlFile&&) noexcept = default;

bool FXmlFile::LoadFile(std::string_view PathOrText, EConstructMethod Method)
{
    Clear();
    FFault Fault;
    if (Method == EConstructMethod::ConstructFromBuffer)
    {
        if (Parse(std::vector<uint8_t>(PathOrText.begin(), PathOrText.end()), Fault)) return true;
        LastError_ = Fault.Before + (Fault.bPlace ? Where(PathOrText, Fault.Offset, Fault.bUtf8) : "") + Fault.After;
        return false;
    }
    const std::string Path(PathOrText);
    // Raw bytes: the parser decodes the declared encoding itself.
    std::vector<uint8_t> Bytes;
    if (!FFileHelper::LoadFileToArray(Bytes, Path))
    {
        LastError_ = Printf("Could not read the XML file \"%s\"", Path.c_str());
        return false;
    }
    if (Parse(std::move(Bytes), Fault)) return true;
    // The parse changed the bytes in place: the position is counted in the file as it is.
    if (Fault.bPlace) FFileHelper::LoadFileToArray(Bytes, Path);
    const std::string_view Original(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    LastError_ = Printf("%s: %s", Path.c_str(), (Fault.Before + (Fault.bPlace ? Where(Original, Fault.Offset, Fault.bUtf8) : "") + Fault.After).c_str());
    return false;
}

void FXmlFile::Clear()
{
    Document_.reset();
    Text_ = std::vector<uint8_t>();
    LastError_.clear();
}

bool FXmlFile::Parse(std::vector<uint8_t> Text, FFault& Fault)
{
    try
    {
        auto Document = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result Result =
            Document->load_buffer_inplace(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_auto);
        if (!Result)
        {
            Fault = {"XML parse error at ", Printf(": %s", Result.description()), Result.offset, Result.encoding == pugi::encoding_utf8};
            return false;
        }
        FDepthCheck Check;
        Document->traverse(Check);
        if (Check.TooDeep)
        {
            Fault = {Printf("XML elements nested too deeply (more than %d levels) at ", MaxDepth), "", Check.TooDeep.offset_debug(),
                     Result.encoding == pugi::encoding_utf8};
            return false;
        }
        Text_ = std::move(Text);
        Document_ = std::move(Document);
        return true;
    }
    catch (const std::exception& Exception)
    {
        Fault.Before = Printf("XML could not be read: %s", Exception.what());
        Fault.bPlace = false;
        return false;
    }
}

bool FXmlFile::IsValid() const
{
    return Document_ != nullptr;
}

FXmlNode FXmlFile::GetRootNode() const
{
    return Document_ ? FXmlNode(Document_->document_element().internal_object()) : FXmlNode();
}
