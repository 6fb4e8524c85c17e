#include "Core/FileHelper.h"
#include "Core/StringUtil.h"
#include "Formats/TextPosition.h"
#include "Formats/XmlFile.h"

#include <pugixml.hpp>

#include <exception>

namespace
{
    // "line 3, column 7" where the text is the parsed one, else the offset.
    std::string Where(std::string_view Text, const pugi::xml_parse_result& Result, ptrdiff_t Offset)
    {
        if (Offset < 0) return "unknown position";
        if (Result.encoding != pugi::encoding_utf8) return Printf("offset %td", Offset);
        const FTextPosition At = TextPositionAt(Text, static_cast<size_t>(Offset));
        return Printf("line %zu, column %zu", At.Line, At.Column);
    }

    // The first element nested deeper than MaxDepth, by an iterative walk.
    pugi::xml_node FindTooDeep(const pugi::xml_document& Document)
    {
        int Depth = 1;
        pugi::xml_node Node = Document.first_child();
        while (Node)
        {
            if (Node.type() == pugi::node_element && Depth > FXmlFile::MaxDepth) return Node;
            if (const pugi::xml_node Child = Node.first_child())
            {
                Node = Child;
                ++Depth;
                continue;
            }
            while (Node && !Node.next_sibling())
            {
                Node = Node.parent();
                --Depth;
            }
            if (Node) Node = Node.next_sibling();
        }
        return {};
    }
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
    if (Method == EConstructMethod::ConstructFromBuffer) return Parse(PathOrText);
    const std::string Path(PathOrText);
    // Raw bytes: the parser decodes the declared encoding itself.
    std::vector<uint8_t> Bytes;
    if (!FFileHelper::LoadFileToArray(Bytes, Path))
    {
        LastError_ = Printf("Could not read the XML file \"%s\"", Path.c_str());
        return false;
    }
    if (Parse(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()))) return true;
    LastError_ = Printf("%s: %s", Path.c_str(), LastError_.c_str());
    return false;
}

void FXmlFile::Clear()
{
    Document_.reset();
    LastError_.clear();
}

bool FXmlFile::Parse(std::string_view Text)
{
    try
    {
        auto Document = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result Result =
            Document->load_buffer(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_auto);
        if (!Result)
        {
            LastError_ = Printf("XML parse error at %s: %s", Where(Text, Result, Result.offset).c_str(),
                                Result.description());
            return false;
        }
        if (const pugi::xml_node TooDeep = FindTooDeep(*Document))
        {
            LastError_ = Printf("XML elements nested too deeply (more than %d levels) at %s", MaxDepth,
                                Where(Text, Result, TooDeep.offset_debug()).c_str());
            return false;
        }
        Document_ = std::move(Document);
        return true;
    }
    catch (const std::exception& Exception)
    {
        LastError_ = Printf("XML could not be read: %s", Exception.what());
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
