/*
 * Holds the Turkish messages that the data-set layer puts in its exceptions, as shared constants
 * that are filled in where the error is raised. The numbered markers are replaced through
 * QString::arg(), so a text and its callers must agree on how many markers there are and what each
 * one means. Being inline, each constant is a single object however many sources include the
 * header.
 */
#pragma once
// The data-set layer's own error texts.
#include <QString>

namespace DataSetTexts {

inline const QString NotEditing = QStringLiteral("Veri kümesi düzenleme ya da ekleme modunda değil.");
inline const QString DataSetClosed = QStringLiteral("Kapalı bir veri kümesinde bu işlem yapılamaz.");
inline const QString DataSetOpen = QStringLiteral("Açık bir veri kümesinde bu işlem yapılamaz.");
inline const QString DataSetEmpty = QStringLiteral("Boş bir veri kümesinde bu işlem yapılamaz.");
inline const QString ReadOnlyDataSet = QStringLiteral("Salt okunur bir veri kümesi değiştirilemez.");
inline const QString FieldNotFound = QStringLiteral("'%1' alanı bulunamadı.");
inline const QString DuplicateField = QStringLiteral("'%1' adında bir alan zaten var.");
inline const QString FieldReadOnly = QStringLiteral("'%1' alanı değiştirilemez.");
inline const QString FieldRequired = QStringLiteral("'%1' alanına bir değer girilmelidir.");
// Takes the value, the field name, the lowest and the highest allowed value, in that order.
// Chained arg() calls fill the lowest remaining marker first, so the callers' order matters.
inline const QString FieldRange =
    QStringLiteral("%1 değeri '%2' alanı için geçerli değil; izin verilen aralık %3 ile %4 arası.");
inline const QString NotAnInteger = QStringLiteral("'%1' geçerli bir tamsayı değil.");
inline const QString NotANumber = QStringLiteral("'%1' geçerli bir sayı değil.");
inline const QString NotABoolean = QStringLiteral("'%1' geçerli bir mantıksal değer değil.");
inline const QString NotADate = QStringLiteral("'%1' geçerli bir tarih ya da saat değil.");
inline const QString NotAGuid = QStringLiteral("'%1' geçerli bir GUID değil.");
// The field name comes first and the unconvertible value second.
inline const QString CannotConvert = QStringLiteral("'%1' alanının değeri (%2) istenen türe çevrilemez.");
// The second marker receives the name of the value's type, or the value itself when a number could
// not be converted.
inline const QString CannotStore = QStringLiteral("'%1' alanına bu türde bir değer yazılamaz (%2).");
inline const QString RecordNotFound = QStringLiteral("Kayıt bulunamadı.");
inline const QString ValueCountMismatch = QStringLiteral("Alan sayısı ile değer sayısı aynı değil.");
inline const QString FileNotRead = QStringLiteral("'%1' dosyası okunamadı.");
inline const QString FileNotWritten = QStringLiteral("'%1' dosyası yazılamadı.");
inline const QString DeferredNotReadable =
    QStringLiteral("'%1' alanının içeriği okunamıyor: veri kümesi bu içeriği okuyamaz.");
inline const QString DataSetBusy =
    QStringLiteral("Veri kümesi şu anda arka planda satır okuyor; bu işlem yapılamaz.");
inline const QString NoFields = QStringLiteral("Veri kümesinin hiç alanı yok.");

} // namespace DataSetTexts
