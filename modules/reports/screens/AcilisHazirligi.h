#pragma once
// The prepare on opening that report screens share: while the firm setting 117 (a report screen
// prepares itself once when it is created) reads "Evet", the screen's prepare command runs once,
// at the end of its creation. Settings that cannot be read count as off.
class TFrameKontrol;

namespace RaporAcilisi {

// Whether setting 117 is on.
bool OtomatikHazirlaAcik();
// Runs the command component's prepare when setting 117 is on; true when it ran.
bool AcilistaHazirla(TFrameKontrol* Kontrol);

} // namespace RaporAcilisi
