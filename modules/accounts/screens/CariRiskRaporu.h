#pragma once
// The card's risk print "Risk Analiz Raporu" while the firm has no design of its own: the account,
// the working year, the limit and its place, then every figure of the one-row data set
// "Risk Analizi" under its group and caption.
namespace FrxCxReport {
class TfrxcxReport;
}

namespace CariRiskRaporu {

// Builds the design when the report has none; a stored design is left as it is.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor);

} // namespace CariRiskRaporu
