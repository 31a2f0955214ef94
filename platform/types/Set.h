#pragma once
// A set over an enumeration with ordinals below N, as the program's option sets use them.
#include <bitset>
#include <cstddef>
#include <initializer_list>

template <typename E, std::size_t N = 256> class Set {
public:
    constexpr Set() = default;
    Set(std::initializer_list<E> items) {
        for (E e : items)
            include(e);
    }

    bool contains(E e) const { return fBits.test(index(e)); }
    Set& include(E e) {
        fBits.set(index(e));
        return *this;
    }
    Set& exclude(E e) {
        fBits.reset(index(e));
        return *this;
    }
    bool isEmpty() const { return fBits.none(); }
    std::size_t count() const { return fBits.count(); }

    Set operator+(const Set& o) const {
        Set r;
        r.fBits = fBits | o.fBits;
        return r;
    }
    Set operator-(const Set& o) const {
        Set r;
        r.fBits = fBits & ~o.fBits;
        return r;
    }
    Set operator*(const Set& o) const {
        Set r;
        r.fBits = fBits & o.fBits;
        return r;
    }
    Set& operator+=(const Set& o) {
        fBits |= o.fBits;
        return *this;
    }
    Set& operator-=(const Set& o) {
        fBits &= ~o.fBits;
        return *this;
    }
    Set& operator+=(E e) { return include(e); }
    Set& operator-=(E e) { return exclude(e); }
    bool operator==(const Set& o) const { return fBits == o.fBits; }
    bool operator<=(const Set& o) const { return (fBits & ~o.fBits).none(); } // subset

private:
    static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    std::bitset<N> fBits;
};
