/*
 * Adds six tables to a designer object: companies, users, permission assignments, permission
 * names, permission details and the administrator. Three small lambdas do the repeated work: one
 * opens a table with its ID key, the other two append columns to it. Columns are appended in the
 * order of the calls. Nothing is written to a database here; the result is only a description in
 * memory that can be compared with another design.
 */
#pragma once
// The management design as the program expects it, built in code: the shipped design document must
// say exactly this.
#include "core/schema/VeriTasarimi.h"

namespace YonetimBeklenen {

using namespace VeriTasarimi;

// Only adds to d and clears nothing, so pass an empty designer when the result must hold these
// tables alone.
inline void Doldur(TFirebirdDatabaseDesigner& d) {
    // For text columns, the only ones here that take a length. Names go through fromLatin1 because
    // they are plain ASCII, while descriptions and labels are QString since they hold Turkish
    // letters.
    auto metin = [](TFirebirdTableCreator* t, const char* ad, int boy, const QString& aciklama = {},
                    const QString& etiket = {}) {
        t->FieldDefs().Add(QString::fromLatin1(ad), fbtString, boy, false, 0, false, {}, aciklama, etiket);
    };
    // Passes length 0, as these types are not sized here. The default value is the last parameter
    // although Add takes it before the description, so a caller who needs only a default must fill
    // the two texts before it with {}.
    auto alan = [](TFirebirdTableCreator* t, const char* ad, TFirebirdFieldType tip,
                   const QString& aciklama = {}, const QString& etiket = {}, const QString& varsayilan = {}) {
        t->FieldDefs().Add(QString::fromLatin1(ad), tip, 0, false, 0, false, varsayilan, aciklama, etiket);
    };
    // Gives each table an auto-increment ID as its first column, then returns the table so the
    // caller can append the rest.
    auto tablo = [&](const char* ad) {
        TFirebirdTableCreator* t = d.Add();
        t->TableName = QString::fromLatin1(ad);
        t->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
        return t;
    };

    TFirebirdTableCreator* f = tablo("FIRMALAR");
    alan(f, "YIL", fbtInteger);
    metin(f, "FIRMA_KODU", 25,
          QStringLiteral("Firma Kodu\n(Firma Bilgi Transferleri, Yedekleme gibi işlemlerde kullanılmak üzere "
                         "oluşturuldu)"));
    metin(f, "SUBE_KODU", 25, QStringLiteral("Şube Kodu"));
    metin(f, "DEPARTMAN_KODU", 50, QStringLiteral("Departman Kodu"));
    metin(f, "UNVANI", 200);

    TFirebirdTableCreator* k = tablo("KULLANICILAR");
    metin(k, "KOD", 20);
    alan(k, "RESIM", fbtGraphic);
    alan(k, "TEMA_RESMI", fbtGraphic);
    metin(k, "ADI_SOYADI", 50);
    metin(k, "PAROLA", 255,
          QStringLiteral("Şifrelemeden dolayı 30 karakterlik parola kullanılabilir bu alanda"));
    metin(k, "TEMA", 50);
    alan(k, "TEMA_STIL", fbtInteger);
    alan(k, "MUHASEBECI", fbtBoolean, QStringLiteral("Kullanıcının Muhasebeci Olup Olmadığı"));
    metin(k, "EPOSTA_SUNUCU", 75);
    alan(k, "EPOSTA_PORT", fbtInteger);
    alan(k, "EPOSTA_SSL", fbtBoolean);
    metin(k, "EPOSTA_KULLANICIADI", 75);
    // Kept in protected form, which is longer than the password itself.
    metin(k, "EPOSTA_PAROLA", 255);
    alan(k, "EPOSTA_TLS", fbtBoolean);
    metin(k, "ENTEGREOLSUNMU", 5);
    alan(k, "BAR_TASARIM", fbtMemo);
    // Both texts are given: the list of codes is the description, and the shorter word is the
    // label.
    alan(k, "CEVRIMICI_DURUMU", fbtWord, QStringLiteral("1=Uygun 2=Meşgul 3=Dışarıda 4=Çevrimdışı"),
         QStringLiteral("Durumu"));
    alan(k, "BAGLANTI_DURUMU", fbtWord, QStringLiteral("0=Kapalı 1=Açık"), QStringLiteral("Bağlı"));
    TFirebirdTrigger* tr = k->Triggers().Add();
    // The name is kept apart from the body, which therefore starts at ACTIVE with no CREATE
    // TRIGGER line. Firebird delivers a posted event when the transaction commits, so listeners
    // hear of an insert, update or delete of a user only once it is permanent.
    tr->Name = QStringLiteral("TRG_KULLANICI_DEGISTI");
    tr->Code.SetText(QStringLiteral("ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0\nAS\nbegin\n"
                                    "  POST_EVENT 'KULLANICI_DEGISTI';\nend"));

    TFirebirdTableCreator* y = tablo("YETKILER");
    alan(y, "YIL", fbtInteger);
    metin(y, "FIRMA_KODU", 25, QStringLiteral("Firma Kodu"));
    metin(y, "KULLANICI_KODU", 20, QStringLiteral("Kullanıcı Kodu"));
    // New rows get -1 unless a value is supplied.
    alan(y, "YETKI_ID", fbtInteger, {}, {}, QStringLiteral("-1"));

    TFirebirdTableCreator* p = tablo("YETKI");
    metin(p, "YETKI_ADI", 200);

    TFirebirdTableCreator* yd = tablo("YETKI_DETAY");
    // A plain integer column; no foreign key to YETKI is declared in this design.
    alan(yd, "YETKI_ID", fbtInteger);
    alan(yd, "MODUL_KODU", fbtInteger);
    alan(yd, "EKRAN_KODU", fbtInteger);
    // The order of this list is the order of the six flag columns in the table.
    for (const char* ad : {"TAM_YETKI", "ERISIM", "KAYIT", "DUZELT", "SIL", "YAZDIR"})
        alan(yd, ad, fbtBoolean);
    metin(yd, "DEGER", 60);

    // The single administrator row: a salted hash, NULL for no password.
    TFirebirdTableCreator* yn = tablo("YONETICI");
    metin(yn, "YONETICI_SIFRE", 250, QStringLiteral("Yönetici parolası (tuzlanmış özet)"));
}

} // namespace YonetimBeklenen
