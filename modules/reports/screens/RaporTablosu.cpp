/*
 * Serves rows held in memory to a report; both callbacks read Satirlar at the time of the call, so
 * rows assigned after construction are seen.
 */
#include "modules/reports/screens/RaporTablosu.h"

TRaporTablosu::TRaporTablosu(const QString& Ad, const QString& KullaniciAdi, const QStringList& Alanlar,
                             QObject* Parent)
    : report::UserDataSet(Parent) {
    Name = Ad;
    UserName = KullaniciAdi;
    Fields = Alanlar;
    OnCheckEOF = [this] { return RecNo >= int(Satirlar.size()); };
    OnGetValue = [this](const QString& Alan, int Satir) { return Deger(Alan, Satir); };
}

// An unknown field, a row out of range or a row shorter than the field list gives a null value.
QVariant TRaporTablosu::Deger(const QString& Alan, int Satir) const {
    const int i = Fields.indexOf(Alan);
    if (Satir < 0 || Satir >= int(Satirlar.size()) || i < 0 || i >= Satirlar[size_t(Satir)].size()) return {};
    return Satirlar[size_t(Satir)].at(i);
}

// Dates lose their time of day; booleans are kept out of the integers and end up as text.
QVariant TRaporTablosu::Hucre(const Variant& V) {
    if (V.isNullOrEmpty()) return {};
    if (V.isDate()) return QVariant(V.toDateTime().toQDate());
    if (V.isOrdinal() && V.type() != varBoolean) return QVariant(qlonglong(V.toInt64()));
    if (V.isFloat()) return QVariant(V.toDouble());
    return QVariant(V.toString());
}
