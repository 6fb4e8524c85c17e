#pragma once
// FDateTime and FTimespan as the engine has them: a date is a count of ticks
// of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian calendar, no time
// zone of its own); a span is a signed count of ticks.
//
//   const FTimespan Age = FDateTime::UtcNow() - Stamp;
//   if (Age.GetTotalDays() >= 14.0) ...
//   Now.ToString("%Y-%m-%d %H:%M:%S");
//
// Arithmetic saturates: dates stay in [MinValue, MaxValue] (years 1..9999),
// spans in the int64 range; NaN converts to zero.

#include <cstdint>
#include <string>

class FTimespan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr FTimespan() = default;
    constexpr explicit FTimespan(int64_t InTicks) : Ticks(InTicks) {}

    static FTimespan FromMilliseconds(double Milliseconds);
    static FTimespan FromSeconds(double Seconds);
    static FTimespan FromMinutes(double Minutes);
    static FTimespan FromHours(double Hours);
    static FTimespan FromDays(double Days);
    static constexpr FTimespan Zero() { return FTimespan(0); }

    constexpr int64_t GetTicks() const { return Ticks; }
    double GetTotalMilliseconds() const { return double(Ticks) / TicksPerMillisecond; }
    double GetTotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double GetTotalMinutes() const { return double(Ticks) / TicksPerMinute; }
    double GetTotalHours() const { return double(Ticks) / TicksPerHour; }
    double GetTotalDays() const { return double(Ticks) / TicksPerDay; }

    FTimespan operator+(FTimespan Other) const;
    FTimespan operator-(FTimespan Other) const;
    FTimespan operator-() const;
    FTimespan& operator+=(FTimespan Other) { return *this = *this + Other; }
    FTimespan& operator-=(FTimespan Other) { return *this = *this - Other; }
    friend constexpr auto operator<=>(FTimespan A, FTimespan B) = default;

private:
    int64_t Ticks = 0;
};

enum class EDayOfWeek : uint8_t { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

class FDateTime
{
public:
    constexpr FDateTime() = default;
    // Clamped to [MinValue, MaxValue].
    constexpr explicit FDateTime(int64_t InTicks) : Ticks(InTicks < 0 ? 0 : (InTicks > MaxTicks ? MaxTicks : InTicks)) {}
    // An invalid combination (see Validate) gives MinValue.
    FDateTime(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0, int Millisecond = 0);

    static constexpr FDateTime MinValue() { return FDateTime(int64_t(0)); }
    static constexpr FDateTime MaxValue() { return FDateTime(MaxTicks); }
    static FDateTime UtcNow();
    // Local wall-clock time of the machine's time zone.
    static FDateTime Now();
    static FDateTime FromUnixTimestamp(int64_t Seconds);

    static bool IsLeapYear(int Year);
    static int DaysInMonth(int Year, int Month);
    static bool Validate(int Year, int Month, int Day, int Hour, int Minute, int Second, int Millisecond);

    constexpr int64_t GetTicks() const { return Ticks; }
    // Seconds since 1970-01-01, rounded toward the past.
    int64_t ToUnixTimestamp() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const { return int(Ticks / FTimespan::TicksPerHour % 24); }
    int GetMinute() const { return int(Ticks / FTimespan::TicksPerMinute % 60); }
    int GetSecond() const { return int(Ticks / FTimespan::TicksPerSecond % 60); }
    int GetMillisecond() const { return int(Ticks / FTimespan::TicksPerMillisecond % 1000); }
    int GetDayOfYear() const;
    EDayOfWeek GetDayOfWeek() const;
    FDateTime GetDate() const { return FDateTime(Ticks - Ticks % FTimespan::TicksPerDay); }
    FTimespan GetTimeOfDay() const { return FTimespan(Ticks % FTimespan::TicksPerDay); }

    // "2024-05-01T13:45:30.250Z".
    std::string ToIso8601() const;
    // "2024.05.01-13.45.30".
    std::string ToString() const;
    // The engine's specifiers: %Y year, %y two-digit year, %m month, %b %B
    // month names, %d day, %e day without padding, %j day of year, %a %A
    // weekday names, %w weekday number (Sunday 0), %H hour, %I %l 12-hour
    // hour (padded, not), %p AM/PM, %M minute, %S second, %s milliseconds;
    // any other character after % is copied.
    std::string ToString(const char* Format) const;

    FDateTime operator+(FTimespan Span) const;
    FDateTime operator-(FTimespan Span) const;
    FTimespan operator-(FDateTime Other) const { return FTimespan(Ticks - Other.Ticks); }
    FDateTime& operator+=(FTimespan Span) { return *this = *this + Span; }
    FDateTime& operator-=(FTimespan Span) { return *this = *this - Span; }
    friend constexpr auto operator<=>(FDateTime A, FDateTime B) = default;

    // 9999-12-31 23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

private:
    void GetDate(int& Year, int& Month, int& Day) const;

    int64_t Ticks = 0;
};
