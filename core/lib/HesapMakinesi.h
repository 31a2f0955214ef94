#pragma once
// The on-screen calculator's arithmetic: values kept as text in the program's number form, the
// pending operation, memory, the error state and the history lines.
#include <QString>
#include <QStringList>

class THesapMakinesi {
public:
    enum TIslem {
        Yok = 0,
        Topla = 1,
        Cikar = 2,
        Carp = 3,
        Bol = 4,
        Esittir = 5,
        Yuzde = 6,
        Karekok = 7,
        Hafiza = 8
    };
    // Command numbers of the buttons: 0–9 digits, 10 "00", 11 separator, 12 ×, 13 ÷, 14 -, 15 +,
    // 16 %, 17 √, 18 ±, 19 =, 20 AC, 22 MR, 23 M+, 24 MC, 25 M-, 29 <-, 54 C.
    enum TKomut {
        kCiftSifir = 10,
        kAyirac = 11,
        kCarp = 12,
        kBol = 13,
        kCikar = 14,
        kTopla = 15,
        kYuzde = 16,
        kKarekok = 17,
        kIsaret = 18,
        kEsittir = 19,
        kAC = 20,
        kMR = 22,
        kMArti = 23,
        kMC = 24,
        kMEksi = 25,
        kSil = 29,
        kC = 54
    };

    THesapMakinesi();

    QString mEkran = QStringLiteral("0");
    QString mOncekiEkran = QStringLiteral("0");
    QString mHafiza = QStringLiteral("0");
    int SonIslem = Yok;
    bool hata = false;
    QStringList Gecmis;
    // Set when a command is refused (the square root of a negative number); the window shows it.
    QString Uyari;

    // Runs a button's command; while in the error state only AC and C act.
    void Komut(int Numara);
    // The command of a typed character (-1 for none).
    static int TusKomutu(QChar Karakter);

    // What the display label shows, the memory label (empty while the memory is zero).
    QString EkranMetni() const { return fGosterilen; }
    QString HafizaMetni() const;
    // The value the window puts on the clipboard when it closes; empty for none.
    QString PanoDegeri() const;

    QChar Ayirac() const { return fAyirac; }
    QString Bicimle(const QString& Deger) const;

private:
    void Ekle(const QString& Metin);
    void Islem(int N);
    void Yenile();
    long double Deger(const QString& Metin) const;
    QString Metin(long double Deger) const;
    QChar fAyirac;
    QString fGosterilen; // the display as last refreshed
};
