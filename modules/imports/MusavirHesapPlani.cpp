/*
 * Turns a legacy table file into a list of code and name pairs, then puts that list in place of
 * the rows of HESAPPLANI. The two steps share no state: the caller carries the list from the first
 * to the second, so the file has been read to its end before the database is touched.
 */
#include "modules/imports/MusavirHesapPlani.h"

#include "import/legacy/Dosya2Kavlor.h"
#include "modules/common/SorguKapsami.h"
#include "modules/imports/AktarimOrtak.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QFileInfo>
#include <QSet>

namespace MusavirHesapPlani {

std::vector<std::pair<QString, QString>> DosyaOku(const QString& Dosya) {
    if (Dosya.trimmed().isEmpty() || !QFileInfo(Dosya).isFile())
        throw AktarimOrtak::EAktarimHatasi(
            QStringLiteral("İşlemi başlatabilmek için geçerli bir hesap planı dosyası seçiniz."));
    std::vector<std::pair<QString, QString>> r;
    try {
        Dosya2Kavlor::TDosya2Kavlor t;
        t.Ac2(1, Dosya, 66);
        if (!t.Acik()) throw AktarimOrtak::EAktarimHatasi(QString());
        QSet<QString> kodlar;
        for (int n = 1; n <= t.KayitSayisi(); ++n) {
            t.SetKayitNo(n);
            const Variant k = t.VeriAl(QString(), 1), a = t.VeriAl(QString(), 2);
            // The cut to 20 characters comes before the duplicate test, so two long codes that
            // differ only after the 20th character count as one and the first record wins.
            const QString kod = (k.isNullOrEmpty() ? QString() : k.toString()).trimmed().left(20);
            if (kod.isEmpty() || kodlar.contains(kod)) continue;
            kodlar.insert(kod);
            r.push_back({kod, (a.isNullOrEmpty() ? QString() : a.toString()).trimmed().left(73)});
        }
        t.Kapat();
    } catch (const std::exception& e) {
        throw AktarimOrtak::EAktarimHatasi(QStringLiteral("%1 bir hesap planı dosyası olarak okunamadı. %2")
                                               .arg(QFileInfo(Dosya).fileName(), QString::fromUtf8(e.what()))
                                               .trimmed());
    }
    // Stops an empty list here, because HesapPlaniniDegistir deletes first and would leave the
    // chart without accounts.
    if (r.empty())
        throw AktarimOrtak::EAktarimHatasi(
            QStringLiteral("%1 dosyasında hesap yok; hesap planı değiştirilmedi.")
                .arg(QFileInfo(Dosya).fileName()));
    return r;
}

int HesapPlaniniDegistir(fb::Database& Db, const std::vector<std::pair<QString, QString>>& Hesaplar) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    // The delete and the inserts share yazma.Tr, and Onayla comes only after the last insert, so
    // an exception in between leaves the delete unconfirmed.
    Db.ExecuteImmediate(QStringLiteral("DELETE FROM HESAPPLANI"), &yazma.Tr);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
    for (const auto& [kod, ad] : Hesaplar) {
        st.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        st.ParamByName(QStringLiteral("ADI"))->SetAsString(ad);
        st.ExecQuery();
        st.Close();
    }
    yazma.Onayla();
    return int(Hesaplar.size());
}

} // namespace MusavirHesapPlani
