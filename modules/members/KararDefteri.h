#pragma once
// The association's decision book (UYEKARAR): the board's decisions, typed one by one or from a
// ready-made text, listed by date and printed with a signature block of the members present.
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace KararDefteri {

struct TKararKaydi {
    int ID = -1; // below 0: a new decision
    TDateTime KararTarihi;
    QString KararNo;
    TDateTime IlgiEvrakTarihi; // empty: stored as the zero date, read back empty
    QString IlgiEvrakNo, IlgiEvrakGeldigiYer;
    QString KararKonusu, BaskanAdiSoyadi, KatilanlarAdiSoyadi, KararMetni;
    QString OzelKod1, OzelKod2;
};

// The caption of the first missing field ("Karar Tarih", "Karar No", "Karar Konusu", "Başkan Adı
// Soyadı", "Katılanlar Adı Soyadı", "Karar Metni"), or nothing.
QString Eksik(const TKararKaydi& Kayit);
// Replaces the decision's row by a new one in one transaction (an edited decision gets a new ID,
// written back into Kayit).
void Kaydet(fb::Database& Db, TKararKaydi& Kayit);
// The decision of that ID (ID -1 when there is none).
TKararKaydi Oku(fb::Database& Db, int ID);
bool Sil(fb::Database& Db, int ID);
// The decisions dated within the limits (an empty date: no limit), latest first, then by number
// descending.
std::vector<TKararKaydi> Kararlar(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis);

// The ready-made texts, by their place in the list ("Diğer" first).
QStringList SablonAdlari();
struct TSablon {
    bool Var = false; // false: the text stays empty and the subject as it is
    QString Konu;
    QStringList Satirlar;
};
// The text of template Sira; Baskan is the chairman's name as typed, Yil the firm-year's year.
TSablon Sablon(int Sira, const QString& Baskan, int Yil);

// The signature block: the members present and the chairman, split at commas (empty pieces
// dropped), each padded to 25 characters, four to a line, at most ten lines (40 names), the lines
// joined by four carriage returns.
QString Imzalar(const QString& Katilanlar, const QString& Baskan);

} // namespace KararDefteri
