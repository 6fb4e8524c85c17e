#include "Formats/XmlPullReader.h"

#include "Core/CaseBlind.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace
{
    // What each byte may be: name start, name character, blank, or a byte
    // that ends the plain run of an attribute value (a quote, "&", a blank
    // other than the space).
    enum : unsigned char
    {
        NameStart = 1,
        NameChar = 2,
        Blank = 4,
        ValueStop = 8,
    };

    constexpr std::array<unsigned char, 256> MakeClasses()
    {
        std::array<unsigned char, 256> Classes{};
        for (int C = 0; C < 256; ++C)
        {
            const bool bStart = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || C == ':' || C >= 0x80;
            const bool bName = bStart || (C >= '0' && C <= '9') || C == '-' || C == '.';
            const bool bBlank = C == ' ' || C == '\t' || C == '\n' || C == '\r';
            const bool bStop = C == '"' || C == '\'' || C == '&' || (bBlank && C != ' ');
            Classes[static_cast<size_t>(C)] =
                static_cast<unsigned char>((bStart ? NameStart : 0) | (bName ? NameChar : 0) | (bBlank ? Blank : 0) | (bStop ? ValueStop : 0));
        }
        return Classes;
    }

    constexpr std::array<unsigned char, 256> Classes = MakeClasses();

    bool Is(char C, unsigned char Class) { return (Classes[static_cast<unsigned char>(C)] & Class) != 0; }
    bool IsBlank(char C) { return Is(C, Blank); }
    bool IsNameStart(char C) { return Is(C, NameStart); }
    bool IsNameChar(char C) { return Is(C, NameChar); }

    // The end of the name at P, which a byte that is no name character
    // follows (a ">" at the latest). Four bytes a step: names are short, and
    // the end of a loop is what costs.
    template <class TChar>
    TChar* SkipName(TChar* P)
    {
        while (true)
        {
            if (!IsNameChar(P[0])) return P;
            if (!IsNameChar(P[1])) return P + 1;
            if (!IsNameChar(P[2])) return P + 2;
            if (!IsNameChar(P[3])) return P + 3;
            P += 4;
        }
    }

    // The first byte in [P, End) that ends the plain run of a value, or End.
    // Eight bytes a step while they lie inside the text: every stop byte is
    // below "(", and the lowest byte below it is flagged exactly (a borrow
    // only runs upwards), so one look per word finds the candidate, which
    // the table then judges (a space and a few marks go on).
    char* SkipPlainValue(char* P, const char* End)
    {
        static_assert(std::endian::native == std::endian::little, "the lowest byte of a word is its first");
        constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
        while (End - P >= 8)
        {
            uint64_t Word;
            std::memcpy(&Word, P, sizeof(Word));
            const uint64_t Below = (Word - Ones * '(') & ~Word & Highs;
            if (Below == 0)
            {
                P += 8;
                continue;
            }
            P += std::countr_zero(Below) / 8;
            if (Is(*P, ValueStop)) return P;
            ++P;
        }
        while (P < End && !Is(*P, ValueStop)) ++P;
        return P;
    }

    struct FMarkupCount
    {
        size_t Nuls = 0;
        size_t Elements = 0;
        size_t Equals = 0;
    };

    // The NUL bytes of the text, the "<" that may start an element (not
    // followed by "/", "!" or "?") and the "=" before its last byte: upper
    // bounds of its elements and, with one more, its attributes. Counted
    // branch-free in blocks small enough for byte counters, which the
    // compiler turns into vector code; a block's length is a multiple of any
    // vector's, so that no block ends in a byte-by-byte tail.
    FMarkupCount CountMarkup(const char* Text, size_t Size)
    {
        constexpr size_t BlockLength = 240;
        FMarkupCount Count;
        const size_t Last = Size == 0 ? 0 : Size - 1;
        for (size_t Block = 0; Block < Last; Block += BlockLength)
        {
            const size_t End = std::min(Last, Block + BlockLength);
            uint8_t Nuls = 0, Elements = 0, Equals = 0;
            for (size_t I = Block; I < End; ++I)
            {
                const char C = Text[I], Next = Text[I + 1];
                Nuls += C == '\0';
                Elements += (C == '<') & (Next != '/') & (Next != '!') & (Next != '?');
                Equals += C == '=';
            }
            Count.Nuls += Nuls;
            Count.Elements += Elements;
            Count.Equals += Equals;
        }
        Count.Nuls += Size != 0 && Text[Last] == '\0';
        return Count;
    }

    bool StartsWith(const char* P, const char* End, std::string_view Prefix)
    {
        return static_cast<size_t>(End - P) >= Prefix.size() && std::memcmp(P, Prefix.data(), Prefix.size()) == 0;
    }

    // The first Needle in [P, End), or nullptr.
    const char* Find(const char* P, const char* End, std::string_view Needle)
    {
        if (P >= End) return nullptr;
        const void* Found = memmem(P, static_cast<size_t>(End - P), Needle.data(), Needle.size());
        return static_cast<const char*>(Found);
    }

    template <class TChar>
    TChar* SkipBlanks(TChar* P, const char* End)
    {
        while (P < End && IsBlank(*P)) ++P;
        return P;
    }

    // Writes Code as UTF-8 at Out; false when it is no character.
    bool PutUtf8(uint32_t Code, char*& Out)
    {
        if (Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
        if (Code < 0x80)
        {
            *Out++ = static_cast<char>(Code);
        }
        else if (Code < 0x800)
        {
            *Out++ = static_cast<char>(0xC0 | (Code >> 6));
            *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
        }
        else if (Code < 0x10000)
        {
            *Out++ = static_cast<char>(0xE0 | (Code >> 12));
            *Out++ = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
        }
        else
        {
            *Out++ = static_cast<char>(0xF0 | (Code >> 18));
            *Out++ = static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
            *Out++ = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            *Out++ = static_cast<char>(0x80 | (Code & 0x3F));
        }
        return true;
    }

    // The reference at In ("&...;", In < End at the "&"), written at Out;
    // false when it is not one the reader knows. Out never passes In.
    bool DecodeReference(const char*& In, const char* End, char*& Out)
    {
        const char* Semicolon = static_cast<const char*>(std::memchr(In, ';', static_cast<size_t>(End - In)));
        if (!Semicolon) return false;
        const std::string_view Name(In + 1, static_cast<size_t>(Semicolon - In - 1));
        In = Semicolon + 1;
        static constexpr std::pair<std::string_view, char> Named[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
        for (const auto& [Entity, Character] : Named)
        {
            if (Name == Entity)
            {
                *Out++ = Character;
                return true;
            }
        }
        if (Name.size() < 2 || Name[0] != '#') return false;
        const bool bHex = Name[1] == 'x';
        const std::string_view Digits = Name.substr(bHex ? 2 : 1);
        if (Digits.empty() || Digits.size() > 8) return false;
        uint32_t Code = 0;
        for (const char C : Digits)
        {
            uint32_t Digit = 0;
            if (C >= '0' && C <= '9') Digit = static_cast<uint32_t>(C - '0');
            else if (bHex && C >= 'a' && C <= 'f') Digit = static_cast<uint32_t>(C - 'a' + 10);
            else if (bHex && C >= 'A' && C <= 'F') Digit = static_cast<uint32_t>(C - 'A' + 10);
            else return false;
            Code = Code * (bHex ? 16 : 10) + Digit;
        }
        return PutUtf8(Code, Out);
    }
}

namespace
{
    // Decodes the value [Out, Close) in place from its first reference or
    // blank on; false on a reference the reader does not know.
    [[gnu::noinline]] bool DecodeValue(char*& Out, const char* Close)
    {
        for (const char* In = Out; In < Close;)
        {
            const char C = *In;
            if (C == '&')
            {
                if (!DecodeReference(In, Close, Out)) return false;
            }
            else if (IsBlank(C))
            {
                // A CR LF pair is one blank, as line ends are one.
                *Out++ = ' ';
                In += (C == '\r' && In + 1 < Close && In[1] == '\n') ? 2 : 1;
            }
            else
            {
                *Out++ = C;
                ++In;
            }
        }
        return true;
    }

    // The quoted value at At, decoded in place into Value; where it ends
    // (past its closing quote), or null when it is no sound value.
    char* ReadValue(char* At, const char* End, std::string_view& Value)
    {
        if (At == End || (*At != '"' && *At != '\'')) return nullptr;
        const char Quote = *At;
        char* Start = At + 1;
        // Values are short: one look at each byte finds the quote, or the first
        // reference or blank from which the value is decoded in place.
        char* Out = SkipPlainValue(Start, End);
        char* Close = Out;
        if (Out == End || *Out != Quote)
        {
            // The other quote is a plain byte inside the value.
            const char OtherQuote = Quote == '"' ? '\'' : '"';
            while (Out != End && *Out == OtherQuote) Out = SkipPlainValue(Out + 1, End);
            if (Out == End) return nullptr;
            Close = Out;
            if (*Out != Quote)
            {
                Close = static_cast<char*>(std::memchr(Out, Quote, static_cast<size_t>(End - Out)));
                if (!Close || !DecodeValue(Out, Close)) return nullptr;
            }
        }
        Value = std::string_view(Start, static_cast<size_t>(Out - Start));
        return Close + 1;
    }
}

FXmlPullReader::FXmlPullReader(std::span<char> Text, std::vector<FXmlPullAttribute>* Kept)
    : Begin_(Text.data()), P_(Text.data()), End_(Text.data() + Text.size()), Attributes_(Kept ? *Kept : OwnAttributes_)
{
    if (Text.empty()) return;
    bool bNul = false;
    if (Kept)
    {
        // A caller that keeps everything wants room for it: the bounds are
        // counted in the look for NUL bytes.
        const FMarkupCount Count = CountMarkup(Begin_, Text.size());
        bNul = Count.Nuls != 0;
        MaxElements_ = Count.Elements;
        MaxAttributes_ = Count.Equals + 1;
    }
    else
    {
        bNul = std::memchr(Begin_, 0, Text.size()) != nullptr;
    }
    if (bNul) Fail(std::find(Begin_, End_, '\0'));
    if (const void* Last = memrchr(Begin_, '>', Text.size())) LastClose_ = static_cast<const char*>(Last);
    if (StartsWith(P_, End_, "\xEF\xBB\xBF")) P_ += 3;
}

EXmlEvent FXmlPullReader::Fail(const char* At)
{
    if (!bFailed_) ErrorOffset_ = static_cast<size_t>(At - Begin_);
    bFailed_ = true;
    return Last_ = EXmlEvent::Error;
}

[[gnu::always_inline]] bool FXmlPullReader::ReadStartTag()
{
    char* Name = P_ + 1;
    char* Q = Name;
    // A fault is placed where it is seen.
    const auto Fault = [&] {
        P_ = Q;
        return false;
    };
    // A tag ends at a ">", so names before the last one need no bounds check.
    if (Q >= LastClose_ || !IsNameStart(*Q)) return Fault();
    Q = SkipName(Q);
    Tag_ = std::string_view(Name, static_cast<size_t>(Q - Name));
    if (&Attributes_ == &OwnAttributes_) Attributes_.clear();
    FirstAttribute_ = Attributes_.size();
    while (true)
    {
        // Attributes are set apart by blanks, nearly always by one space,
        // which is looked at first; so is "=" right before the quote.
        if (Q < LastClose_ && *Q == ' ' && IsNameStart(Q[1]))
        {
            ++Q;
        }
        else
        {
            const char* Blank = Q;
            Q = SkipBlanks(Q, End_);
            if (Q == End_) return Fault();
            if (*Q == '>' || (*Q == '/' && Q + 1 < End_ && Q[1] == '>'))
            {
                bSelfClosing_ = *Q == '/';
                P_ = Q + (bSelfClosing_ ? 2 : 1);
                break;
            }
            if (Q == Blank || Q >= LastClose_ || !IsNameStart(*Q)) return Fault();
        }
        const char* AttributeName = Q;
        Q = SkipName(Q);
        const std::string_view Attribute(AttributeName, static_cast<size_t>(Q - AttributeName));
        // Q is at the ">" at the latest, and a "=" stands before it.
        char* ValueStart = Q + 1;
        if (*Q != '=' || (*ValueStart != '"' && *ValueStart != '\''))
        {
            Q = SkipBlanks(Q, End_);
            if (Q == End_ || *Q != '=') return Fault();
            ValueStart = SkipBlanks(Q + 1, End_);
        }
        std::string_view Value;
        char* After = ReadValue(ValueStart, End_, Value);
        if (!After)
        {
            P_ = ValueStart;
            return false;
        }
        Attributes_.push_back({Attribute, Value});
        Q = After;
    }
    if (Open_.size() >= static_cast<size_t>(FXmlFile::MaxDepth))
    {
        P_ = Name - 1;
        return false;
    }
    Open_.push_back(Tag_);
    return true;
}

bool FXmlPullReader::ReadEndTag()
{
    const char* Name = P_ + 2;
    if (Name >= LastClose_) return false;
    // The open element's name, and no more name after it.
    const std::string_view Open = Open_.back();
    if (static_cast<size_t>(End_ - Name) <= Open.size() || std::memcmp(Name, Open.data(), Open.size()) != 0 || IsNameChar(Name[Open.size()]))
    {
        return false;
    }
    const char* Q = SkipBlanks(Name + Open.size(), End_);
    if (Q == End_ || *Q != '>') return false;
    Tag_ = Open_.back();
    Open_.pop_back();
    P_ = Begin_ + (Q - Begin_) + 1;
    return true;
}

EXmlEvent FXmlPullReader::ReadNext()
{
    if (bFailed_) return EXmlEvent::Error;
    // Every way to a start tag ends here, so that its reading is inlined once.
    while (true)
    {
        if (Open_.empty())
        {
            if (!SkipMarkup()) return Fail(P_);
            if (P_ == End_) return bRootSeen_ ? Last_ = EXmlEvent::End : Fail(P_);
            // One root element, and nothing but markup around it.
            if (bRootSeen_ || *P_ != '<' || !IsNameStart(P_ + 1 < End_ ? P_[1] : '\0')) return Fail(P_);
            bRootSeen_ = true;
            break;
        }
        // Text is skipped up to the next markup.
        char* Lt = P_ < End_ && *P_ == '<' ? P_ : static_cast<char*>(std::memchr(P_, '<', static_cast<size_t>(End_ - P_)));
        if (!Lt) return Fail(End_);
        P_ = Lt;
        // Most markup is a start or an end tag, told by the byte after "<".
        const char Second = Lt + 1 < End_ ? Lt[1] : '\0';
        if (Second == '/')
        {
            if (!ReadEndTag()) return Fail(P_);
            return Last_ = EXmlEvent::EndElement;
        }
        if (Second != '!' && Second != '?') break;
        if (StartsWith(P_, End_, "<![CDATA["))
        {
            const char* Close = Find(P_, End_, "]]>");
            if (!Close) return Fail(P_);
            P_ = Begin_ + (Close - Begin_) + 3;
            continue;
        }
        if (!StartsWith(P_, End_, "<!--") && !StartsWith(P_, End_, "<?")) break;
        if (!SkipMarkup()) return Fail(P_);
    }
    if (!ReadStartTag()) return Fail(P_);
    return Last_ = EXmlEvent::StartElement;
}

bool FXmlPullReader::SkipMarkup()
{
    while (true)
    {
        // Blanks count only outside the root; inside, text is skipped before.
        if (Open_.empty()) P_ = SkipBlanks(P_, End_);
        if (StartsWith(P_, End_, "<!--"))
        {
            const char* Close = Find(P_ + 4, End_, "-->");
            if (!Close) return false;
            P_ = Begin_ + (Close - Begin_) + 3;
        }
        else if (StartsWith(P_, End_, "<?"))
        {
            const char* Target = P_ + 2;
            const char* TargetEnd = Target;
            if (TargetEnd == End_ || !IsNameStart(*TargetEnd)) return false;
            while (TargetEnd < End_ && IsNameChar(*TargetEnd)) ++TargetEnd;
            const char* Close = Find(TargetEnd, End_, "?>");
            if (!Close) return false;
            if (CaseBlind::Ascii::Equals(std::string_view(Target, static_cast<size_t>(TargetEnd - Target)), "xml"))
            {
                // The declaration only opens the document, and only in UTF-8.
                const bool bOpens = P_ == Begin_ || (P_ == Begin_ + 3 && StartsWith(Begin_, End_, "\xEF\xBB\xBF"));
                if (!bOpens || !CheckDeclaration(TargetEnd, Close)) return false;
            }
            P_ = Begin_ + (Close - Begin_) + 2;
        }
        else if (Open_.empty() && !bRootSeen_ && StartsWith(P_, End_, "<!DOCTYPE"))
        {
            // Without an internal subset a DOCTYPE ends at its first ">" outside quotes.
            const char* Q = P_ + 9;
            char Quote = 0;
            for (; Q < End_ && (Quote || *Q != '>'); ++Q)
            {
                if (Quote ? *Q == Quote : (*Q == '"' || *Q == '\'')) Quote = Quote ? 0 : *Q;
                else if (!Quote && (*Q == '[' || *Q == '<')) return false;
            }
            if (Q == End_) return false;
            P_ = Begin_ + (Q - Begin_) + 1;
        }
        else
        {
            return true;
        }
    }
}

bool FXmlPullReader::CheckDeclaration(const char* From, const char* To) const
{
    const char* Encoding = Find(From, To, "encoding");
    if (!Encoding) return true;
    const char* Q = SkipBlanks(Encoding + 8, To);
    if (Q == To || *Q != '=') return false;
    Q = SkipBlanks(Q + 1, To);
    if (Q == To || (*Q != '"' && *Q != '\'')) return false;
    const char* Close = static_cast<const char*>(std::memchr(Q + 1, *Q, static_cast<size_t>(To - Q - 1)));
    if (!Close) return false;
    const std::string_view Name(Q + 1, static_cast<size_t>(Close - Q - 1));
    return CaseBlind::Ascii::Equals(Name, "UTF-8") || CaseBlind::Ascii::Equals(Name, "UTF8");
}
