#pragma once
// The days of the week as an enumeration, and sets of days held as the bits
// of one byte.

#include <QString>
#include <cstdint>
#include <initializer_list>

enum class WeekDay : std::uint8_t { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

constexpr int DaysInWeek = 7;

// Bit n stands for the day of ordinal n.
class WeekDaySet {
public:
    constexpr WeekDaySet() = default;
    constexpr WeekDaySet(std::initializer_list<WeekDay> days)
    {
        for (WeekDay day : days)
            Include(day);
    }
    constexpr void Include(WeekDay day) { bits_ |= Bit(day); }
    constexpr bool Contains(WeekDay day) const { return (bits_ & Bit(day)) != 0; }
    constexpr std::uint8_t Bits() const { return bits_; }

private:
    // A value outside the week belongs to no set.
    static constexpr std::uint8_t Bit(WeekDay day)
    {
        const int ordinal = static_cast<int>(day);
        return ordinal < DaysInWeek ? std::uint8_t(1u << ordinal) : 0;
    }

    std::uint8_t bits_ = 0;
};

static_assert(sizeof(WeekDay) == 1 && sizeof(WeekDaySet) == 1);

constexpr WeekDaySet WorkingDays{WeekDay::Monday, WeekDay::Tuesday, WeekDay::Wednesday, WeekDay::Thursday,
                                 WeekDay::Friday};

// The French name of a day, capitalised; empty for a value outside the week.
QString DayName(WeekDay day);
