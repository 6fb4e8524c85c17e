/*
 * Converts between tick counts, calendar fields, Unix seconds and formatted text. Everything rests
 * on one pair of inverse conversions between a day number and a year, month and day; the time of
 * day is plain division of the ticks. Building a date validates its fields and then sums them into
 * ticks, while reading or formatting one goes back through the day number. Sums and differences
 * with spans saturate at the int64 limits before the date constructor clamps them to the calendar
 * range.
 */
#include "Core/DateTime.h"

#include "Core/StringUtil.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace
{
    // Addition can overflow only when both operands have the same sign, so the sign of B alone
    // tells which limit was passed.
    int64_t SaturatingAdd(int64_t A, int64_t B)
    {
        int64_t Result;
        if (__builtin_add_overflow(A, B, &Result)) return B > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        return Result;
    }

    // Subtraction overflows only when the signs differ, with zero counting as positive: taking
    // away a negative B passes the upper limit.
    int64_t SaturatingSub(int64_t A, int64_t B)
    {
        int64_t Result;
        if (__builtin_sub_overflow(A, B, &Result)) return B < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        return Result;
    }

    // Rounds to the nearest tick, halves away from zero, so 0.25 seconds gives 2500000 ticks. NaN
    // and out-of-range values must be caught before the cast, which is undefined for them;
    // infinities end at the limits.
    FTimespan FromUnits(double Units, int64_t TicksPerUnit)
    {
        const double Ticks = std::round(Units * double(TicksPerUnit));
        if (std::isnan(Ticks)) return FTimespan(0);
        // 2^63 is exactly representable; anything at or beyond it saturates.
        if (Ticks >= 9223372036854775808.0) return FTimespan(std::numeric_limits<int64_t>::max());
        if (Ticks <= -9223372036854775808.0) return FTimespan(std::numeric_limits<int64_t>::min());
        return FTimespan(static_cast<int64_t>(Ticks));
    }

    // Days since 0001-01-01 of a civil date (after H. Hinnant's algorithm).
    int64_t DaysFromCivil(int64_t Year, int Month, int Day)
    {
        // Years are counted from March, so that the leap day falls at the end: January and
        // February belong to the year before. For 1970-01-01 this gives year 1969, era 4, year of
        // era 369, day of year 306 and day of era 135080, hence 4 * 146097 + 135080 - 306 =
        // 719162.
        Year -= Month <= 2;
        const int64_t Era = (Year >= 0 ? Year : Year - 399) / 400;
        const int64_t YearOfEra = Year - Era * 400;
        // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31,
        // 61, 92 and so on.
        const int64_t DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
        const int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
        constexpr int64_t DaysFrom0000To0001 = 306; // 0000-03-01 to 0001-01-01
        return Era * 146097 + DayOfEra - DaysFrom0000To0001;
    }

    // Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
    void CivilFromDays(int64_t Days, int& Year, int& Month, int& Day)
    {
        Days += 306;
        const int64_t Era = (Days >= 0 ? Days : Days - 146096) / 146097;
        const int64_t DayOfEra = Days - Era * 146097;
        // The corrections take out the leap days so that dividing by 365 gives whole years. The
        // last term matters on the final day of an era: 146096 - 100 + 4 - 1 = 145999 gives year
        // 399, where 146000 would give 400.
        const int64_t YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
        const int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
        const int64_t MonthIndex = (5 * DayOfYear + 2) / 153;
        Day = int(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
        Month = int(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
        Year = int(YearOfEra + Era * 400 + (Month <= 2));
    }

    FDateTime FromTimespec(const timespec& Time)
    {
        return FDateTime::FromUnixTimestamp(Time.tv_sec) + FTimespan(Time.tv_nsec / 100);
    }

    const char* const MonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                      "August", "September", "October", "November", "December"};
    const char* const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

FTimespan FTimespan::FromMilliseconds(double Milliseconds) { return FromUnits(Milliseconds, TicksPerMillisecond); }
FTimespan FTimespan::FromSeconds(double Seconds) { return FromUnits(Seconds, TicksPerSecond); }
FTimespan FTimespan::FromMinutes(double Minutes) { return FromUnits(Minutes, TicksPerMinute); }
FTimespan FTimespan::FromHours(double Hours) { return FromUnits(Hours, TicksPerHour); }
FTimespan FTimespan::FromDays(double Days) { return FromUnits(Days, TicksPerDay); }

FTimespan FTimespan::operator+(FTimespan Other) const { return FTimespan(SaturatingAdd(Ticks, Other.Ticks)); }
FTimespan FTimespan::operator-(FTimespan Other) const { return FTimespan(SaturatingSub(Ticks, Other.Ticks)); }
// Negating the smallest int64 would overflow; here it yields the largest instead.
FTimespan FTimespan::operator-() const { return FTimespan(SaturatingSub(0, Ticks)); }

FDateTime::FDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second, int Millisecond)
{
    // An early return leaves Ticks at its member initialiser, zero.
    if (!Validate(Year, Month, Day, Hour, Minute, Second, Millisecond)) return;
    Ticks = DaysFromCivil(Year, Month, Day) * FTimespan::TicksPerDay + Hour * FTimespan::TicksPerHour +
            Minute * FTimespan::TicksPerMinute + Second * FTimespan::TicksPerSecond + Millisecond * FTimespan::TicksPerMillisecond;
}

bool FDateTime::IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int FDateTime::DaysInMonth(int Year, int Month)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must precede the table lookup, which would otherwise index out of bounds.
    if (Month < 1 || Month > 12) return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool FDateTime::Validate(int Year, int Month, int Day, int Hour, int Minute, int Second, int Millisecond)
{
    // The month is tested before DaysInMonth is used for the day. A leap second, written as second
    // 60, is refused.
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) &&
           Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 &&
           Millisecond <= 999;
}

FDateTime FDateTime::UtcNow()
{
    timespec Time{};
    clock_gettime(CLOCK_REALTIME, &Time);
    return FromTimespec(Time);
}

FDateTime FDateTime::Now()
{
    timespec Time{};
    clock_gettime(CLOCK_REALTIME, &Time);
    tm Local{};
    if (!localtime_r(&Time.tv_sec, &Local)) return FromTimespec(Time);
    // The offset is in seconds east of UTC, daylight saving included. The result holds shifted
    // ticks with no record of the offset, so ToUnixTimestamp on it is off by that amount. When the
    // conversion to local time fails, UTC is returned.
    Time.tv_sec += Local.tm_gmtoff;
    return FromTimespec(Time);
}

FDateTime FDateTime::FromUnixTimestamp(int64_t Seconds)
{
    // Both limits are checked before the multiplication below, which therefore cannot overflow.
    constexpr int64_t MaxSeconds = (MaxTicks - UnixEpochTicks) / FTimespan::TicksPerSecond;
    constexpr int64_t MinSeconds = -UnixEpochTicks / FTimespan::TicksPerSecond;
    if (Seconds > MaxSeconds) return MaxValue();
    if (Seconds < MinSeconds) return MinValue();
    return FDateTime(UnixEpochTicks + Seconds * FTimespan::TicksPerSecond);
}

int64_t FDateTime::ToUnixTimestamp() const
{
    const int64_t Delta = Ticks - UnixEpochTicks;
    int64_t Seconds = Delta / FTimespan::TicksPerSecond;
    // Division truncates toward zero, so a negative remainder needs one second less: one tick
    // before the epoch gives 0, corrected to -1.
    if (Delta % FTimespan::TicksPerSecond < 0) --Seconds;
    return Seconds;
}

void FDateTime::GetDate(int& Year, int& Month, int& Day) const
{
    CivilFromDays(Ticks / FTimespan::TicksPerDay, Year, Month, Day);
}

int FDateTime::GetYear() const
{
    int Year, Month, Day;
    GetDate(Year, Month, Day);
    return Year;
}

int FDateTime::GetMonth() const
{
    int Year, Month, Day;
    GetDate(Year, Month, Day);
    return Month;
}

int FDateTime::GetDay() const
{
    int Year, Month, Day;
    GetDate(Year, Month, Day);
    return Day;
}

int FDateTime::GetDayOfYear() const
{
    const int Year = GetYear();
    // Counts from January 1 of the same year, which is day 1; December 31 gives 365 or 366.
    return int(Ticks / FTimespan::TicksPerDay - DaysFromCivil(Year, 1, 1)) + 1;
}

// Day 719162, 1970-01-01, leaves remainder 3, a Thursday. The enumerators must stay in order from
// Monday.
EDayOfWeek FDateTime::GetDayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<EDayOfWeek>(Ticks / FTimespan::TicksPerDay % 7);
}

std::string FDateTime::ToIso8601() const
{
    // The Z is literal text and nothing is converted, so the date should already hold UTC.
    return ToString("%Y-%m-%dT%H:%M:%S.%sZ");
}

std::string FDateTime::ToString() const
{
    return ToString("%Y.%m.%d-%H.%M.%S");
}

std::string FDateTime::ToString(const char* Format) const
{
    std::string Out;
    if (!Format) return Out;
    int Year, Month, Day;
    GetDate(Year, Month, Day);
    const int Hour = GetHour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int Hour12 = Hour % 12 == 0 ? 12 : Hour % 12;
    const int WeekDay = static_cast<int>(GetDayOfWeek());
    for (const char* P = Format; *P; ++P)
    {
        // A lone % at the end of the format is copied, which also keeps the step below from
        // passing the terminator.
        if (*P != '%' || P[1] == '\0')
        {
            Out += *P;
            continue;
        }
        switch (*++P)
        {
        case 'a': Out.append(DayNames[WeekDay], 3); break;
        case 'A': Out += DayNames[WeekDay]; break;
        // Shifts from Monday as 0 to Sunday as 0: Sunday is 6, and 7 % 7 = 0.
        case 'w': Out += Printf("%d", (WeekDay + 1) % 7); break;
        case 'y': Out += Printf("%02d", Year % 100); break;
        case 'Y': Out += Printf("%04d", Year); break;
        case 'b': Out.append(MonthNames[Month - 1], 3); break;
        case 'B': Out += MonthNames[Month - 1]; break;
        case 'm': Out += Printf("%02d", Month); break;
        case 'd': Out += Printf("%02d", Day); break;
        case 'e': Out += Printf("%d", Day); break;
        case 'j': Out += Printf("%03d", GetDayOfYear()); break;
        case 'l': Out += Printf("%d", Hour12); break;
        case 'I': Out += Printf("%02d", Hour12); break;
        case 'H': Out += Printf("%02d", Hour); break;
        case 'M': Out += Printf("%02d", GetMinute()); break;
        case 'S': Out += Printf("%02d", GetSecond()); break;
        case 's': Out += Printf("%03d", GetMillisecond()); break;
        case 'p': Out += Hour < 12 ? "AM" : "PM"; break;
        // This is also how %% yields a single percent sign.
        default: Out += *P; break;
        }
    }
    return Out;
}

FDateTime FDateTime::operator+(FTimespan Span) const
{
    // Saturating first keeps a huge span from wrapping to a negative count, which the constructor
    // would clamp to MinValue instead of MaxValue.
    return FDateTime(SaturatingAdd(Ticks, Span.GetTicks()));
}

FDateTime FDateTime::operator-(FTimespan Span) const
{
    return FDateTime(SaturatingSub(Ticks, Span.GetTicks()));
}
