/*
 * Adds the accounts of a file to HESAPPLANI and leaves codes already there alone. DosyaOku keeps
 * the rows that KodGecerli accepts, and Aktar repeats that test because it may be given rows from
 * elsewhere. Reading the stored codes and inserting the new ones share one transaction, which
 * Onayla completes at the end.
 */
#include "modules/imports/HesapPlaniAktarimi.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QSet>

namespace HesapPlaniAktarimi {

const QStringList& SablonAlanlari() {
    static const QStringList a = {QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı")};
    return a;
}

bool KodGecerli(const QString& Kod) {
    // For "120 01" the text tested is "120"; for a heading such as "Hesap Kodu" it is "Hes", which
    // is no number.
    return Donusumler::SayiMetniMi(Kod.trimmed().left(3));
}

std::vector<THesapSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi) {
    std::vector<THesapSatiri> r;
    const auto satirlar = AktarimOrtak::DosyaSatirlari(Sablon, DosyaAdi);
    for (int i = 0; i < int(satirlar.size()); ++i) {
        const QString kod = AktarimOrtak::Metin(satirlar[size_t(i)], 0, 20);
        if (!KodGecerli(kod)) continue;
        // The row number counts skipped rows as well, so the first account below one heading line
        // gets 2.
        r.push_back({i + 1, kod, AktarimOrtak::Metin(satirlar[size_t(i)], 1, 73)});
    }
    return r;
}

TAktarimSonucu Aktar(fb::Database& Db, const std::vector<THesapSatiri>& Satirlar,
                     const AktarimOrtak::TIlerleme& Ilerleme) {
    TAktarimSonucu sonuc;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    QSet<QString> kodlar;
    {
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(QStringLiteral("SELECT KOD FROM HESAPPLANI"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            if (!q.Fields(0)->IsNull()) kodlar.insert(q.Fields(0)->AsString().trimmed());
        q.Close();
    }
    fb::Statement ekle(&Db, &yazma.Tr);
    ekle.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
    const int toplam = int(Satirlar.size());
    for (int i = 0; i < toplam; ++i) {
        if (Ilerleme && !Ilerleme(i, toplam)) {
            yazma.Tr.Rollback();
            // The counts go back to 0 because the rollback has undone the inserts made so far.
            return {0, 0, true};
        }
        const THesapSatiri& s = Satirlar[size_t(i)];
        const QString kod = s.Kod.trimmed().left(20);
        if (!KodGecerli(kod)) continue;
        if (kodlar.contains(kod)) {
            ++sonuc.Atlanan;
            continue;
        }
        // A code repeated later in the file now counts as known, so the first row's name is the
        // one stored.
        kodlar.insert(kod);
        ekle.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        ekle.ParamByName(QStringLiteral("ADI"))->SetAsString(s.Adi.trimmed().left(73));
        ekle.ExecQuery();
        ekle.Close();
        ++sonuc.Eklenen;
    }
    yazma.Onayla();
    // The answer is ignored here: the accounts are already stored and can no longer be stopped.
    if (Ilerleme) Ilerleme(toplam, toplam);
    return sonuc;
}

} // namespace HesapPlaniAktarimi
