/*
 * Gives an ad error code its name as text; a number that matches no enumerator also ends up as
 * "Unspecified".
 */
#include "sdk/AdInfo.h"

std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AdErrorCode::NoNetwork: return "NoNetwork";
        case AdErrorCode::NotReady: return "NotReady";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
        case AdErrorCode::Unspecified: break;
    }
    return "Unspecified";
}
