/*
 * Holds the data behind the cartons' changing faces and speech, as constant tables without
 * functions. Rows form lists, an entry pairs a list with a comment mode, and kCartonCharacters
 * gathers each character's entries under its number. Control runs down a list to its kNew row,
 * which leads to another pick. Every run of message rows comes straight after a face row with 0.0,
 * and every list closes with a face row. Several messages serve more than one character, so a
 * change to one of them shows in each list that names it.
 */
#include "physics/data/CartonCharacters.h"

#include <iterator>

// The face scripts of the alien cartons. Every list runs command by command and ends with one command
// that picks a new animation; a list named by several entries is that many times as likely.
namespace {

// Stands on every row except the last of a list and sends the run on to the row below; on the last
// row it would lead past the end of the array.
constexpr uint32_t kNext = kAnimControlNext;
// Stands on the last row of each list and is its only end mark, since the entries name a list
// without giving its row count.
constexpr uint32_t kNew = kAnimControlNewAnim;
// In a kFace row the name is a picture file. Each character draws on its own small set, apart from
// the angry face that character 1 adds.
constexpr uint32_t kFace = kAnimKindFace;
// In a kSay row the name is a message key, not a picture file. A key may occur in several lists,
// as msg_gora does in kTalk0 and kShout0.
constexpr uint32_t kSay = kAnimKindComment;

// Character 0: laughs at everything.
const CxAnimCommand kLaugh0[] = {
    {1.0f, kNext, kFace, "cface_laugh001.png"},
    {0.1f, kNext, kFace, "cface_laugh002.png"},
    {0.2f, kNext, kFace, "cface_laugh001.png"},
    {0.1f, kNext, kFace, "cface_laugh002.png"},
    {0.2f, kNext, kFace, "cface_laugh001.png"},
    {0.5f, kNew, kFace, "cface_laugh002.png"},
};
// Has no message, like kLaugh0, but opens and closes on laugh002, so two runs in a row join
// without a change of face.
const CxAnimCommand kLaugh1[] = {
    {0.8f, kNext, kFace, "cface_laugh002.png"},
    {0.15f, kNext, kFace, "cface_laugh001.png"},
    {0.15f, kNext, kFace, "cface_laugh002.png"},
    {0.15f, kNext, kFace, "cface_laugh001.png"},
    {1.2f, kNew, kFace, "cface_laugh002.png"},
};
// A laugh001 row parts the two messages, so the laugh002 row before msg_hahha is a real change of
// face. msg_hahha is also said by kBoast5.
const CxAnimCommand kLaugh2[] = {
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.6f, kNext, kSay, "msg_hahaha"},
    {0.3f, kNext, kFace, "cface_laugh001.png"},
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {1.0f, kNext, kSay, "msg_hahha"},
    {0.8f, kNew, kFace, "cface_laugh001.png"},
};
// One face row serves three messages: the face stays laugh002 until the closing row.
const CxAnimCommand kLaugh3[] = {
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.5f, kNext, kSay, "msg_hehe"},
    {0.5f, kNext, kSay, "msg_hihi"},
    {0.9f, kNext, kSay, "msg_hihihi"},
    {1.0f, kNew, kFace, "cface_laugh001.png"},
};
// Opens on laugh001, the face on which kLaugh2 to kLaugh8 all close, so after any of them the
// first change of face comes with the second row.
const CxAnimCommand kLaugh4[] = {
    {0.5f, kNext, kFace, "cface_laugh001.png"},
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {1.2f, kNext, kSay, "msg_ehehe"},
    {0.6f, kNew, kFace, "cface_laugh001.png"},
};
// Built like kLaugh2: a message, a break on laugh001, then another message on laugh002.
const CxAnimCommand kLaugh5[] = {
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.4f, kNext, kSay, "msg_uhihi"},
    {0.2f, kNext, kFace, "cface_laugh001.png"},
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {1.0f, kNext, kSay, "msg_nihihi"},
    {0.7f, kNew, kFace, "cface_laugh001.png"},
};
// msg_gyaha also belongs to kBoist5, so a change to that message shows in two characters.
const CxAnimCommand kLaugh6[] = {
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.3f, kNext, kSay, "msg_gyaha"},
    {0.3f, kNext, kSay, "msg_gyahihi"},
    {1.0f, kNext, kSay, "msg_kyaha"},
    {0.9f, kNew, kFace, "cface_laugh001.png"},
};
// One of the three lists here that open on laugh001, with kLaugh0 and kLaugh4; the other six open
// on laugh002.
const CxAnimCommand kLaugh7[] = {
    {0.4f, kNext, kFace, "cface_laugh001.png"},
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.8f, kNext, kSay, "msg_buhyahi"},
    {1.1f, kNext, kSay, "msg_guhyahya"},
    {0.5f, kNew, kFace, "cface_laugh001.png"},
};
// As in kLaugh2, the laugh001 row in the middle has to differ from the row after it, or both
// messages would run on under one face.
const CxAnimCommand kLaugh8[] = {
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {0.7f, kNext, kSay, "msg_nuhehe"},
    {0.3f, kNext, kFace, "cface_laugh001.png"},
    {0.0f, kNext, kFace, "cface_laugh002.png"},
    {1.0f, kNext, kSay, "msg_buputu"},
    {1.0f, kNew, kFace, "cface_laugh001.png"},
};
// The pick is among 15 entries, not nine lists. kLaugh0 and kLaugh1 fill four each, so 8 of 15
// picks, about 53 %, have no message, while each talking list gets 1 in 15. Adding an entry for
// one list lowers the share of all the others.
const CxAnimEntry kLaughEntries[] = {
    {kCommentEmit, kLaugh0}, {kCommentEmit, kLaugh0}, {kCommentEmit, kLaugh0}, {kCommentEmit, kLaugh0},
    {kCommentEmit, kLaugh1}, {kCommentEmit, kLaugh1}, {kCommentEmit, kLaugh1}, {kCommentEmit, kLaugh1},
    {kCommentEmit, kLaugh2}, {kCommentEmit, kLaugh3}, {kCommentEmit, kLaugh4}, {kCommentEmit, kLaugh5},
    {kCommentEmit, kLaugh6}, {kCommentEmit, kLaugh7}, {kCommentEmit, kLaugh8},
};

// Character 1: talks trigonometry and snaps.
const CxAnimCommand kTalk0[] = {
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.0f, kNext, kSay, "msg_sine"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.0f, kNext, kSay, "msg_cosine"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.0f, kNext, kSay, "msg_tangent"},
    {0.0f, kNext, kFace, "cface_angry001.png"},
    {1.8f, kNext, kSay, "msg_gora"},
    {1.0f, kNew, kFace, "cface_talk002.png"},
};
// The two faces take turns, one for each message, and the closing talk002 carries the alternation
// on.
const CxAnimCommand kTalk1[] = {
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {0.9f, kNext, kSay, "msg_naa"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.0f, kNext, kSay, "msg_desyo"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.2f, kNext, kSay, "msg_sodayone"},
    {0.8f, kNew, kFace, "cface_talk002.png"},
};
// Borrows cface_angry001.png, as kTalk0 does, so renaming that picture means changing both lists.
// msg_dareda is shared with kShout1.
const CxAnimCommand kTalk2[] = {
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.0f, kNext, kSay, "msg_kiitemo"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.1f, kNext, kSay, "msg_ienaiyo"},
    {0.0f, kNext, kFace, "cface_angry001.png"},
    {1.4f, kNext, kSay, "msg_dareda"},
    {0.9f, kNew, kFace, "cface_talk001.png"},
};
// The fourth message is on talk002, so the closing talk001 row is again a change of face. kThink7
// also uses msg_koreha.
const CxAnimCommand kTalk3[] = {
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {0.8f, kNext, kSay, "msg_koreha"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {0.8f, kNext, kSay, "msg_soreha"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {0.6f, kNext, kSay, "msg_sore"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.2f, kNext, kSay, "msg_soredot"},
    {0.7f, kNew, kFace, "cface_talk001.png"},
};
// Mirrors kTalk3 with the faces swapped, opening and closing on talk002. msg_nto is shared with
// kThink6.
const CxAnimCommand kTalk4[] = {
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {0.9f, kNext, kSay, "msg_kokoha"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.0f, kNext, kSay, "msg_bokuha"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.2f, kNext, kSay, "msg_nto"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.0f, kNext, kSay, "msg_itemiru"},
    {0.8f, kNew, kFace, "cface_talk002.png"},
};
// Has the face order of kTalk3. Both open and close on talk001, so either can follow the other
// without a change of face.
const CxAnimCommand kTalk5[] = {
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {1.0f, kNext, kSay, "msg_horane"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.0f, kNext, kSay, "msg_soyukoto"},
    {0.0f, kNext, kFace, "cface_talk001.png"},
    {0.9f, kNext, kSay, "msg_atoha"},
    {0.0f, kNext, kFace, "cface_talk002.png"},
    {1.1f, kNext, kSay, "msg_rasutoha"},
    {1.0f, kNew, kFace, "cface_talk001.png"},
};
// Ten entries over six lists, weighted 3, 2, 2, 1, 1, 1 in list order, so kTalk0 comes up 3 times
// in 10. Each list has messages, which leaves this character without a silent pick. The angry face
// is in kTalk0 and kTalk2, so 3 + 2 = 5 picks in 10 include it.
const CxAnimEntry kTalkEntries[] = {
    {kCommentEmit, kTalk0}, {kCommentEmit, kTalk0}, {kCommentEmit, kTalk0}, {kCommentEmit, kTalk1},
    {kCommentEmit, kTalk1}, {kCommentEmit, kTalk2}, {kCommentEmit, kTalk2}, {kCommentEmit, kTalk3},
    {kCommentEmit, kTalk4}, {kCommentEmit, kTalk5},
};

// Character 2: ponders.
const CxAnimCommand kThink0[] = {
    {1.5f, kNext, kFace, "cface_think001.png"},
    {0.5f, kNext, kFace, "cface_think002.png"},
    {1.0f, kNew, kFace, "cface_think001.png"},
};
// The short form used by many characters: a face, one message on it, and another face to close.
// kThink2, kThink3 and kThink5 are built the same way.
const CxAnimCommand kThink1[] = {
    {0.0f, kNext, kFace, "cface_think002.png"},
    {1.5f, kNext, kSay, "msg_nazeni"},
    {1.0f, kNew, kFace, "cface_think001.png"},
};
// Takes the faces in the opposite order to kThink1. msg_dousite is also used by kTears3.
const CxAnimCommand kThink2[] = {
    {0.0f, kNext, kFace, "cface_think001.png"},
    {1.2f, kNext, kSay, "msg_dousite"},
    {0.8f, kNew, kFace, "cface_think002.png"},
};
const CxAnimCommand kThink3[] = {
    {0.0f, kNext, kFace, "cface_think002.png"},
    {1.4f, kNext, kSay, "msg_wakannai"},
    {0.9f, kNew, kFace, "cface_think001.png"},
};
// The think001 row in front comes without a message, so the run does not begin with msg_hohe but
// with a bare face.
const CxAnimCommand kThink4[] = {
    {0.6f, kNext, kFace, "cface_think001.png"},
    {0.0f, kNext, kFace, "cface_think002.png"},
    {1.0f, kNext, kSay, "msg_hohe"},
    {0.8f, kNew, kFace, "cface_think001.png"},
};
const CxAnimCommand kThink5[] = {
    {0.0f, kNext, kFace, "cface_think002.png"},
    {1.3f, kNext, kSay, "msg_iikana"},
    {1.0f, kNew, kFace, "cface_think001.png"},
};
// Two messages with a face for each, ending on the face it began with. msg_nto also appears in
// kTalk4.
const CxAnimCommand kThink6[] = {
    {0.0f, kNext, kFace, "cface_think001.png"},
    {0.8f, kNext, kSay, "msg_are"},
    {0.0f, kNext, kFace, "cface_think002.png"},
    {1.2f, kNext, kSay, "msg_nto"},
    {0.6f, kNew, kFace, "cface_think001.png"},
};
// The mirror image of kThink4, with think001 under the message and think002 at both ends.
// msg_koreha is shared with kTalk3.
const CxAnimCommand kThink7[] = {
    {0.4f, kNext, kFace, "cface_think002.png"},
    {0.0f, kNext, kFace, "cface_think001.png"},
    {1.5f, kNext, kSay, "msg_koreha"},
    {0.7f, kNew, kFace, "cface_think002.png"},
};
// The comment mode sits in the entry and not in the list, so one list can stand under two modes
// without a copy: kThink1 to kThink3 each appear once with kCommentEmit and once with
// kCommentRise. In all, 9 entries use emit and 6 use rise. kThink0 has 4 of the 15 entries and no
// message, so about 27 % of the picks are silent.
const CxAnimEntry kThinkEntries[] = {
    {kCommentEmit, kThink0}, {kCommentEmit, kThink0}, {kCommentRise, kThink0}, {kCommentRise, kThink0},
    {kCommentEmit, kThink1}, {kCommentRise, kThink1}, {kCommentEmit, kThink2}, {kCommentRise, kThink2},
    {kCommentEmit, kThink3}, {kCommentRise, kThink3}, {kCommentEmit, kThink4}, {kCommentEmit, kThink4},
    {kCommentRise, kThink5}, {kCommentEmit, kThink6}, {kCommentEmit, kThink7},
};

// Character 3: shows off.
const CxAnimCommand kBoast0[] = {
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_yoyujyan"},
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {1.2f, kNext, kSay, "msg_yoyuyoyu"},
    {0.8f, kNew, kFace, "cface_boast001.png"},
};
// The face changes at each of the three messages. It closes on boast001, the face that kBoast0,
// kBoast2 and kBoast4 open on.
const CxAnimCommand kBoast1[] = {
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {0.9f, kNext, kSay, "msg_yooyuu"},
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.1f, kNext, kSay, "msg_dekirumon"},
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {1.0f, kNext, kSay, "msg_datesa"},
    {0.6f, kNew, kFace, "cface_boast001.png"},
};
// kBoast4 repeats this face order exactly, so only the messages and numbers tell the two apart.
const CxAnimCommand kBoast2[] = {
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_madaikeso"},
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {0.8f, kNext, kSay, "msg_syakin"},
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_hei"},
    {0.7f, kNew, kFace, "cface_boast002.png"},
};
// The first two messages share boast002, and only msg_tuiteru gets boast001.
const CxAnimCommand kBoast3[] = {
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {0.6f, kNext, kSay, "msg_imada"},
    {1.2f, kNext, kSay, "msg_sonoreberu"},
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_tuiteru"},
    {0.9f, kNew, kFace, "cface_boast002.png"},
};
// msg_betuni is shared with kDull3, where character 9 says it.
const CxAnimCommand kBoast4[] = {
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_betuni"},
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {0.9f, kNext, kSay, "msg_tufun"},
    {0.0f, kNext, kFace, "cface_boast001.png"},
    {1.0f, kNext, kSay, "msg_oreka"},
    {0.8f, kNew, kFace, "cface_boast002.png"},
};
// Says msg_hahha twice, with a boast001 row between, so that the second one again starts on a
// change of face. kLaugh2 uses the same message.
const CxAnimCommand kBoast5[] = {
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {0.4f, kNext, kSay, "msg_hahha"},
    {0.4f, kNext, kFace, "cface_boast001.png"},
    {0.0f, kNext, kFace, "cface_boast002.png"},
    {1.0f, kNext, kSay, "msg_hahha"},
    {1.2f, kNew, kFace, "cface_boast001.png"},
};
// A list's weight is the sum over its modes: kBoast0 stands twice with kCommentEmit and once with
// kCommentShot, which makes 3 picks in 10. kBoast1 and kBoast2 have one entry per mode, the rest a
// single entry. kBoast4 is the only list here reached through kCommentShot alone. No list is
// without a message.
const CxAnimEntry kBoastEntries[] = {
    {kCommentEmit, kBoast0}, {kCommentEmit, kBoast0}, {kCommentShot, kBoast0}, {kCommentEmit, kBoast1},
    {kCommentShot, kBoast1}, {kCommentEmit, kBoast2}, {kCommentShot, kBoast2}, {kCommentEmit, kBoast3},
    {kCommentShot, kBoast4}, {kCommentEmit, kBoast5},
};

// Character 4: takes it easy.
const CxAnimCommand kCalm0[] = {
    {2.0f, kNext, kFace, "cface_calm001.png"},
    {0.3f, kNext, kFace, "cface_calm002.png"},
    {1.5f, kNew, kFace, "cface_calm001.png"},
};
// The faces of kCalm0 swapped: again no message, and again the same face at both ends.
const CxAnimCommand kCalm1[] = {
    {1.0f, kNext, kFace, "cface_calm002.png"},
    {0.3f, kNext, kFace, "cface_calm001.png"},
    {1.2f, kNew, kFace, "cface_calm002.png"},
};
// Opens on calm001 and closes on calm002, so running it twice in a row switches the face at the
// join.
const CxAnimCommand kCalm2[] = {
    {0.0f, kNext, kFace, "cface_calm001.png"},
    {2.0f, kNext, kSay, "msg_matari"},
    {1.0f, kNew, kFace, "cface_calm002.png"},
};
// Takes the faces in the opposite order to kCalm2, so when the two follow each other they join
// without a change of face.
const CxAnimCommand kCalm3[] = {
    {0.0f, kNext, kFace, "cface_calm002.png"},
    {1.5f, kNext, kSay, "msg_sotu"},
    {1.0f, kNew, kFace, "cface_calm001.png"},
};
// Built like kThink4: a bare face first, the message on the second face, then the first face
// again.
const CxAnimCommand kCalm4[] = {
    {0.8f, kNext, kFace, "cface_calm001.png"},
    {0.0f, kNext, kFace, "cface_calm002.png"},
    {1.2f, kNext, kSay, "msg_ri"},
    {1.0f, kNew, kFace, "cface_calm001.png"},
};
// Nine entries under one mode, kCommentEmit. kCalm0 has three and kCalm1 two, and neither has a
// message, so 5 of 9 picks are silent. kCalm2 counts twice, kCalm3 and kCalm4 once each.
const CxAnimEntry kCalmEntries[] = {
    {kCommentEmit, kCalm0}, {kCommentEmit, kCalm0}, {kCommentEmit, kCalm0}, {kCommentEmit, kCalm1},
    {kCommentEmit, kCalm1}, {kCommentEmit, kCalm2}, {kCommentEmit, kCalm2}, {kCommentEmit, kCalm3},
    {kCommentEmit, kCalm4},
};

// Character 5: whoops it up.
const CxAnimCommand kBoist0[] = {
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {0.6f, kNext, kSay, "msg_yatte"},
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {0.8f, kNext, kSay, "msg_tanosi"},
    {0.6f, kNew, kFace, "cface_boist001.png"},
};
// Three messages on faces 002, 001 and 002, then 001 to close, so every face row is a change.
const CxAnimCommand kBoist1[] = {
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {0.7f, kNext, kSay, "msg_omoro"},
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {0.9f, kNext, kSay, "msg_tyomoro"},
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {1.0f, kNext, kSay, "msg_ukerusi"},
    {0.5f, kNew, kFace, "cface_boist001.png"},
};
// Has the face order of kBoist0 and kBoist4; all three open and close on boist001.
const CxAnimCommand kBoist2[] = {
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {1.0f, kNext, kSay, "msg_yoropiku"},
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {1.2f, kNext, kSay, "msg_tehepoyo"},
    {0.6f, kNew, kFace, "cface_boist001.png"},
};
// msg_tapu stands twice in a row under one face. The second row is no leftover copy: each row is a
// message of its own, so removing one changes the script.
const CxAnimCommand kBoist3[] = {
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {1.0f, kNext, kSay, "msg_yakyuu"},
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {0.5f, kNext, kSay, "msg_tapu"},
    {0.5f, kNext, kSay, "msg_tapu"},
    {0.8f, kNew, kFace, "cface_boist002.png"},
};
const CxAnimCommand kBoist4[] = {
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {0.4f, kNext, kSay, "msg_sui"},
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {1.1f, kNext, kSay, "msg_magaaru"},
    {0.7f, kNew, kFace, "cface_boist001.png"},
};
// msg_gyaha is shared with kLaugh6. The list closes on boist002, the face that it opens on itself,
// as do kBoist1 and kBoist3.
const CxAnimCommand kBoist5[] = {
    {0.0f, kNext, kFace, "cface_boist002.png"},
    {0.9f, kNext, kSay, "msg_nano"},
    {0.0f, kNext, kFace, "cface_boist001.png"},
    {1.0f, kNext, kSay, "msg_gyaha"},
    {0.9f, kNew, kFace, "cface_boist002.png"},
};
// Ten entries weighted 3, 2, 2, 1, 1, 1, the same spread as in kTalkEntries, all under
// kCommentEmit. Every list has at least two messages, so no pick is silent.
const CxAnimEntry kBoistEntries[] = {
    {kCommentEmit, kBoist0}, {kCommentEmit, kBoist0}, {kCommentEmit, kBoist0}, {kCommentEmit, kBoist1},
    {kCommentEmit, kBoist1}, {kCommentEmit, kBoist2}, {kCommentEmit, kBoist2}, {kCommentEmit, kBoist3},
    {kCommentEmit, kBoist4}, {kCommentEmit, kBoist5},
};

// Character 6: cries.
const CxAnimCommand kTears0[] = {
    {1.0f, kNext, kFace, "cface_tears001.png"},
    {0.4f, kNext, kFace, "cface_tears002.png"},
    {0.4f, kNext, kFace, "cface_tears003.png"},
    {1.0f, kNew, kFace, "cface_tears004.png"},
};
// Uses three of the four tears faces: 002 and 003 with the messages, 001 to close.
const CxAnimCommand kTears1[] = {
    {0.0f, kNext, kFace, "cface_tears002.png"},
    {1.0f, kNext, kSay, "msg_itai"},
    {0.0f, kNext, kFace, "cface_tears003.png"},
    {1.4f, kNext, kSay, "msg_aitatata"},
    {0.8f, kNew, kFace, "cface_tears001.png"},
};
// The one list here where two face rows follow the last message, tears004 and then tears001.
const CxAnimCommand kTears2[] = {
    {0.0f, kNext, kFace, "cface_tears003.png"},
    {1.5f, kNext, kSay, "msg_guruji"},
    {0.8f, kNext, kFace, "cface_tears004.png"},
    {0.5f, kNew, kFace, "cface_tears001.png"},
};
// Opens on tears004, the face that kTears0 closes on, so that join shows no change. msg_dousite is
// also in kThink2.
const CxAnimCommand kTears3[] = {
    {0.0f, kNext, kFace, "cface_tears004.png"},
    {1.2f, kNext, kSay, "msg_hekoma"},
    {0.0f, kNext, kFace, "cface_tears002.png"},
    {1.3f, kNext, kSay, "msg_dousite"},
    {0.7f, kNew, kFace, "cface_tears001.png"},
};
// Apart from kTears0 the only list of this character that opens on tears001, and the only one that
// closes on tears002.
const CxAnimCommand kTears4[] = {
    {0.0f, kNext, kFace, "cface_tears001.png"},
    {1.0f, kNext, kSay, "msg_agaaga"},
    {0.0f, kNext, kFace, "cface_tears004.png"},
    {1.5f, kNext, kSay, "msg_orebakka"},
    {0.6f, kNew, kFace, "cface_tears002.png"},
};
// Nine entries, all kCommentRise: three for kTears0, two each for kTears1 and kTears2, one each
// for kTears3 and kTears4. Only kTears0 has no message, so a third of the picks are silent.
const CxAnimEntry kTearsEntries[] = {
    {kCommentRise, kTears0}, {kCommentRise, kTears0}, {kCommentRise, kTears0}, {kCommentRise, kTears1},
    {kCommentRise, kTears1}, {kCommentRise, kTears2}, {kCommentRise, kTears2}, {kCommentRise, kTears3},
    {kCommentRise, kTears4},
};

// Character 7: nods off.
const CxAnimCommand kDrowse0[] = {
    {2.0f, kNext, kFace, "cface_drowse001.png"},
    {0.6f, kNext, kFace, "cface_drowse002.png"},
    {1.4f, kNew, kFace, "cface_drowse001.png"},
};
// msg_zzzz is used again by kDrowse7, so a change to it reaches both lists.
const CxAnimCommand kDrowse1[] = {
    {0.0f, kNext, kFace, "cface_drowse002.png"},
    {2.0f, kNext, kSay, "msg_zzzz"},
    {1.0f, kNew, kFace, "cface_drowse001.png"},
};
// One message, like kDrowse1, but with the faces the other way round; kDrowse6 has the same order.
const CxAnimCommand kDrowse2[] = {
    {0.0f, kNext, kFace, "cface_drowse001.png"},
    {1.5f, kNext, kSay, "msg_nemi"},
    {1.0f, kNew, kFace, "cface_drowse002.png"},
};
const CxAnimCommand kDrowse3[] = {
    {0.0f, kNext, kFace, "cface_drowse002.png"},
    {1.6f, kNext, kSay, "msg_neoko"},
    {0.8f, kNew, kFace, "cface_drowse001.png"},
};
// Two messages, one on each face, then back to drowse001, the face it began with.
const CxAnimCommand kDrowse4[] = {
    {0.0f, kNext, kFace, "cface_drowse001.png"},
    {1.0f, kNext, kSay, "msg_akubideru"},
    {0.0f, kNext, kFace, "cface_drowse002.png"},
    {1.5f, kNext, kSay, "msg_fuwa"},
    {0.6f, kNew, kFace, "cface_drowse001.png"},
};
// Has the face order of kDrowse1 and kDrowse3: 002 with the message, 001 after it.
const CxAnimCommand kDrowse5[] = {
    {0.0f, kNext, kFace, "cface_drowse002.png"},
    {1.6f, kNext, kSay, "msg_hauun"},
    {1.0f, kNew, kFace, "cface_drowse001.png"},
};
const CxAnimCommand kDrowse6[] = {
    {0.0f, kNext, kFace, "cface_drowse001.png"},
    {1.4f, kNext, kSay, "msg_tetuyaka"},
    {0.8f, kNew, kFace, "cface_drowse002.png"},
};
// Starts and ends on drowse002. msg_zzzz is its second message, while in kDrowse1 it is the only
// one.
const CxAnimCommand kDrowse7[] = {
    {0.0f, kNext, kFace, "cface_drowse002.png"},
    {1.2f, kNext, kSay, "msg_asuga"},
    {0.0f, kNext, kFace, "cface_drowse001.png"},
    {1.8f, kNext, kSay, "msg_zzzz"},
    {0.6f, kNew, kFace, "cface_drowse002.png"},
};
// Eleven entries for eight lists: three for kDrowse0, two for kDrowse1 and one for each of the
// others. kDrowse0 is the one list without a message, so 3 picks in 11 say nothing. msg_zzzz can
// come from kDrowse1 or kDrowse7, which together hold 2 + 1 = 3 of the 11 entries.
const CxAnimEntry kDrowseEntries[] = {
    {kCommentRise, kDrowse0}, {kCommentRise, kDrowse0}, {kCommentRise, kDrowse0}, {kCommentRise, kDrowse1},
    {kCommentRise, kDrowse1}, {kCommentRise, kDrowse2}, {kCommentRise, kDrowse3}, {kCommentRise, kDrowse4},
    {kCommentRise, kDrowse5}, {kCommentRise, kDrowse6}, {kCommentRise, kDrowse7},
};

// Character 8: stares like a stone head.
const CxAnimCommand kMoai0[] = {
    {2.5f, kNext, kFace, "cface_moai001.png"},
    {0.5f, kNext, kFace, "cface_moai002.png"},
    {1.0f, kNew, kFace, "cface_moai001.png"},
};
// All three messages follow one face row, so moai002 stays in place from msg_al_a to msg_al_c.
const CxAnimCommand kMoai1[] = {
    {0.0f, kNext, kFace, "cface_moai002.png"},
    {0.5f, kNext, kSay, "msg_al_a"},
    {0.5f, kNext, kSay, "msg_al_b"},
    {1.0f, kNext, kSay, "msg_al_c"},
    {0.8f, kNew, kFace, "cface_moai001.png"},
};
// Row for row the build of kMoai1, with the messages d to f in place of a to c.
const CxAnimCommand kMoai2[] = {
    {0.0f, kNext, kFace, "cface_moai002.png"},
    {0.5f, kNext, kSay, "msg_al_d"},
    {0.5f, kNext, kSay, "msg_al_e"},
    {1.0f, kNext, kSay, "msg_al_f"},
    {0.8f, kNew, kFace, "cface_moai001.png"},
};
const CxAnimCommand kMoai3[] = {
    {0.0f, kNext, kFace, "cface_moai001.png"},
    {1.5f, kNext, kSay, "msg_monorisu"},
    {1.0f, kNew, kFace, "cface_moai002.png"},
};
// Begins and ends on moai002. kMoai6 does the same, so one can follow the other without a change
// of face.
const CxAnimCommand kMoai4[] = {
    {0.0f, kNext, kFace, "cface_moai002.png"},
    {1.5f, kNext, kSay, "msg_hitoyo"},
    {0.0f, kNext, kFace, "cface_moai001.png"},
    {1.5f, kNext, kSay, "msg_zenseha"},
    {0.6f, kNew, kFace, "cface_moai002.png"},
};
// One message between the two faces, in the same face order as kMoai3.
const CxAnimCommand kMoai5[] = {
    {0.0f, kNext, kFace, "cface_moai001.png"},
    {1.6f, kNext, kSay, "msg_simaumadesu"},
    {0.8f, kNew, kFace, "cface_moai002.png"},
};
// msg_dotdotdot is shared with kMedit8, so characters 8 and 12 both depend on it.
const CxAnimCommand kMoai6[] = {
    {0.0f, kNext, kFace, "cface_moai002.png"},
    {1.4f, kNext, kSay, "msg_indodesu"},
    {0.0f, kNext, kFace, "cface_moai001.png"},
    {1.5f, kNext, kSay, "msg_dotdotdot"},
    {0.5f, kNew, kFace, "cface_moai002.png"},
};
// Ten entries, all kCommentRise. kMoai0 takes three and kMoai1 two, the other five lists one each.
// So msg_al_a comes up in 2 picks of 10 but msg_al_d in only 1, and the 3 picks of kMoai0 bring no
// message.
const CxAnimEntry kMoaiEntries[] = {
    {kCommentRise, kMoai0}, {kCommentRise, kMoai0}, {kCommentRise, kMoai0}, {kCommentRise, kMoai1},
    {kCommentRise, kMoai1}, {kCommentRise, kMoai2}, {kCommentRise, kMoai3}, {kCommentRise, kMoai4},
    {kCommentRise, kMoai5}, {kCommentRise, kMoai6},
};

// Character 9: is bored.
const CxAnimCommand kDull0[] = {
    {2.0f, kNext, kFace, "cface_dull001.png"},
    {0.5f, kNext, kFace, "cface_dull002.png"},
    {1.0f, kNew, kFace, "cface_dull001.png"},
};
// No message here either; this list differs from kDull0 only in its face order and numbers.
const CxAnimCommand kDull1[] = {
    {1.0f, kNext, kFace, "cface_dull002.png"},
    {0.3f, kNext, kFace, "cface_dull001.png"},
    {1.5f, kNew, kFace, "cface_dull002.png"},
};
// Opens on dull001 and closes on dull002, as kDull4 does, while kDull3 goes the other way.
const CxAnimCommand kDull2[] = {
    {0.0f, kNext, kFace, "cface_dull001.png"},
    {1.6f, kNext, kSay, "msg_tumaranai"},
    {0.8f, kNew, kFace, "cface_dull002.png"},
};
// Shares msg_betuni with kBoast4.
const CxAnimCommand kDull3[] = {
    {0.0f, kNext, kFace, "cface_dull002.png"},
    {1.4f, kNext, kSay, "msg_betuni"},
    {0.9f, kNew, kFace, "cface_dull001.png"},
};
const CxAnimCommand kDull4[] = {
    {0.0f, kNext, kFace, "cface_dull001.png"},
    {1.5f, kNext, kSay, "msg_haa"},
    {1.0f, kNew, kFace, "cface_dull002.png"},
};
// The only list of this character with two messages. It starts and ends on dull002.
const CxAnimCommand kDull5[] = {
    {0.0f, kNext, kFace, "cface_dull002.png"},
    {0.8f, kNext, kSay, "msg_nai"},
    {0.0f, kNext, kFace, "cface_dull001.png"},
    {1.4f, kNext, kSay, "msg_nainai"},
    {0.6f, kNew, kFace, "cface_dull002.png"},
};
// Ten entries, six kCommentRise and four kCommentEmit. kDull0 has three and kDull1 two, both
// without messages, so half of the picks are silent. kDull2 stands once under each mode, which
// gives it a weight of 2; kDull3, kDull4 and kDull5 have one entry each.
const CxAnimEntry kDullEntries[] = {
    {kCommentRise, kDull0}, {kCommentRise, kDull0}, {kCommentEmit, kDull0}, {kCommentRise, kDull1},
    {kCommentEmit, kDull1}, {kCommentRise, kDull2}, {kCommentEmit, kDull2}, {kCommentRise, kDull3},
    {kCommentEmit, kDull4}, {kCommentRise, kDull5},
};

// Character 10: thinks about food.
const CxAnimCommand kEat0[] = {
    {0.3f, kNext, kFace, "cface_eat001.png"},
    {0.3f, kNext, kFace, "cface_eat002.png"},
    {0.3f, kNext, kFace, "cface_eat001.png"},
    {0.3f, kNext, kFace, "cface_eat002.png"},
    {1.0f, kNew, kFace, "cface_eat003.png"},
};
// msg_mogumgu stands twice, each time with a face of its own, before msg_umai gets the third face.
const CxAnimCommand kEat1[] = {
    {0.0f, kNext, kFace, "cface_eat002.png"},
    {0.6f, kNext, kSay, "msg_mogumgu"},
    {0.0f, kNext, kFace, "cface_eat001.png"},
    {0.6f, kNext, kSay, "msg_mogumgu"},
    {0.0f, kNext, kFace, "cface_eat003.png"},
    {1.2f, kNext, kSay, "msg_umai"},
    {0.5f, kNew, kFace, "cface_eat001.png"},
};
// Goes through all three faces: 003 and 001 with a message each, 002 to close.
const CxAnimCommand kEat2[] = {
    {0.0f, kNext, kFace, "cface_eat003.png"},
    {1.2f, kNext, kSay, "msg_tabetai"},
    {0.0f, kNext, kFace, "cface_eat001.png"},
    {1.2f, kNext, kSay, "msg_umaso"},
    {0.6f, kNew, kFace, "cface_eat002.png"},
};
// Ends on eat002, the face that kEat1 and kEat4 open on.
const CxAnimCommand kEat3[] = {
    {0.0f, kNext, kFace, "cface_eat001.png"},
    {1.0f, kNext, kSay, "msg_mesiga"},
    {0.0f, kNext, kFace, "cface_eat003.png"},
    {1.3f, kNext, kSay, "msg_karedesu"},
    {0.7f, kNew, kFace, "cface_eat002.png"},
};
// Two face rows follow the single message, so the run passes through eat001 before it closes on
// eat003.
const CxAnimCommand kEat4[] = {
    {0.0f, kNext, kFace, "cface_eat002.png"},
    {1.2f, kNext, kSay, "msg_pikurusu"},
    {0.4f, kNext, kFace, "cface_eat001.png"},
    {0.6f, kNew, kFace, "cface_eat003.png"},
};
// Starts on eat003, the face where kEat0, kEat4 and kEat6 stop, so those joins show no change.
const CxAnimCommand kEat5[] = {
    {0.0f, kNext, kFace, "cface_eat003.png"},
    {1.4f, kNext, kSay, "msg_purindot"},
    {0.0f, kNext, kFace, "cface_eat002.png"},
    {1.2f, kNext, kSay, "msg_donatu"},
    {0.6f, kNew, kFace, "cface_eat001.png"},
};
const CxAnimCommand kEat6[] = {
    {0.0f, kNext, kFace, "cface_eat001.png"},
    {1.5f, kNext, kSay, "msg_tabetenaiyo"},
    {1.0f, kNew, kFace, "cface_eat003.png"},
};
// Ten entries, six kCommentRise and four kCommentEmit. kEat0 and kEat1 hold half of them, three
// and two, and both stand under each mode. From kEat2 to kEat6 there is one entry per list and the
// modes take turns. Only kEat0 lacks messages, which makes 3 silent picks in 10.
const CxAnimEntry kEatEntries[] = {
    {kCommentRise, kEat0}, {kCommentRise, kEat0}, {kCommentEmit, kEat0}, {kCommentRise, kEat1},
    {kCommentEmit, kEat1}, {kCommentRise, kEat2}, {kCommentEmit, kEat3}, {kCommentRise, kEat4},
    {kCommentEmit, kEat5}, {kCommentRise, kEat6},
};

// Character 11: blushes and protests.
const CxAnimCommand kShame0[] = {
    {1.0f, kNext, kFace, "cface_shame001.png"},
    {0.5f, kNext, kFace, "cface_shame002.png"},
    {0.5f, kNext, kFace, "cface_shame003.png"},
    {1.0f, kNew, kFace, "cface_shame004.png"},
};
// Works with three of the four shame faces; shame004 does not occur.
const CxAnimCommand kShame1[] = {
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {0.6f, kNext, kSay, "msg_kya"},
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.0f, kNext, kSay, "msg_etu"},
    {0.6f, kNew, kFace, "cface_shame001.png"},
};
// msg_na1 to msg_na3 run on under shame003 with no face row between them; the next change of face
// comes with msg_nna.
const CxAnimCommand kShame2[] = {
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {0.3f, kNext, kSay, "msg_na1"},
    {0.3f, kNext, kSay, "msg_na2"},
    {1.0f, kNext, kSay, "msg_na3"},
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {1.0f, kNext, kSay, "msg_nna"},
    {0.5f, kNew, kFace, "cface_shame001.png"},
};
// msg_yamere is also one of the messages of kShout1.
const CxAnimCommand kShame3[] = {
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {0.5f, kNext, kSay, "msg_cho"},
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {1.0f, kNext, kSay, "msg_yamere"},
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.2f, kNext, kSay, "msg_tukamu"},
    {0.6f, kNew, kFace, "cface_shame001.png"},
};
// Closes on shame002, which no other list of this character does.
const CxAnimCommand kShame4[] = {
    {0.0f, kNext, kFace, "cface_shame001.png"},
    {1.0f, kNext, kSay, "msg_ositemo"},
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {1.2f, kNext, kSay, "msg_tigausi"},
    {0.8f, kNew, kFace, "cface_shame002.png"},
};
// Each of the three messages has its own face, 002, 003 and 004 in order, and shame001 closes.
const CxAnimCommand kShame5[] = {
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {0.8f, kNext, kSay, "msg_maji"},
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.0f, kNext, kSay, "msg_ariena"},
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {1.2f, kNext, kSay, "msg_arienasu"},
    {0.6f, kNew, kFace, "cface_shame001.png"},
};
const CxAnimCommand kShame6[] = {
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.0f, kNext, kSay, "msg_nawake"},
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {1.2f, kNext, kSay, "msg_okonano"},
    {0.7f, kNew, kFace, "cface_shame001.png"},
};
// The longest list of this character, nine rows. Its four messages each have a different face, so
// all four pictures are used before shame001 closes.
const CxAnimCommand kShame7[] = {
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {0.8f, kNext, kSay, "msg_yabe"},
    {0.0f, kNext, kFace, "cface_shame001.png"},
    {0.8f, kNext, kSay, "msg_muri"},
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.0f, kNext, kSay, "msg_murimuri"},
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {1.2f, kNext, kSay, "msg_murige"},
    {0.5f, kNew, kFace, "cface_shame001.png"},
};
// The messages take faces 002, 004 and 003, and the closing row adds the missing shame001.
const CxAnimCommand kShame8[] = {
    {0.0f, kNext, kFace, "cface_shame002.png"},
    {1.0f, kNext, kSay, "msg_hanaga"},
    {0.0f, kNext, kFace, "cface_shame004.png"},
    {1.2f, kNext, kSay, "msg_hanawo"},
    {0.0f, kNext, kFace, "cface_shame003.png"},
    {1.4f, kNext, kSay, "msg_hanadakara"},
    {0.6f, kNew, kFace, "cface_shame001.png"},
};
// Closes on shame004, the face that kShame3 and kShame7 open on.
const CxAnimCommand kShame9[] = {
    {0.0f, kNext, kFace, "cface_shame001.png"},
    {1.5f, kNext, kSay, "msg_kaerukara"},
    {1.0f, kNew, kFace, "cface_shame004.png"},
};
// Thirteen entries for ten lists: kShame0 has three, kShame1 two with one per mode, and the other
// eight one each, 3 + 2 + 8 = 13. Ten are kCommentRise; the three kCommentEmit ones belong to
// kShame1, kShame2 and kShame6. kShame0 alone has no message, so 3 picks in 13 are silent.
const CxAnimEntry kShameEntries[] = {
    {kCommentRise, kShame0}, {kCommentRise, kShame0}, {kCommentRise, kShame0}, {kCommentRise, kShame1},
    {kCommentEmit, kShame1}, {kCommentEmit, kShame2}, {kCommentRise, kShame3}, {kCommentRise, kShame4},
    {kCommentRise, kShame5}, {kCommentEmit, kShame6}, {kCommentRise, kShame7}, {kCommentRise, kShame8},
    {kCommentRise, kShame9},
};

// Character 12: meditates on big ideas.
const CxAnimCommand kMedit0[] = {
    {3.0f, kNext, kFace, "cface_medit001.png"},
    {0.4f, kNext, kFace, "cface_medit002.png"},
    {1.5f, kNew, kFace, "cface_medit001.png"},
};
// Has no message, like kMedit0. It starts and ends on medit002, so a second run joins on without a
// change of face.
const CxAnimCommand kMedit1[] = {
    {1.0f, kNext, kFace, "cface_medit002.png"},
    {2.0f, kNext, kFace, "cface_medit001.png"},
    {0.5f, kNew, kFace, "cface_medit002.png"},
};
// Four messages on two faces: msg_sintou and msg_sureba under medit001, the other two under
// medit002. Moving the middle face row would change which messages go with which face.
const CxAnimCommand kMedit2[] = {
    {0.0f, kNext, kFace, "cface_medit001.png"},
    {1.5f, kNext, kSay, "msg_sintou"},
    {1.2f, kNext, kSay, "msg_sureba"},
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.2f, kNext, kSay, "msg_himomata"},
    {1.5f, kNext, kSay, "msg_suzusi"},
    {1.0f, kNew, kFace, "cface_medit001.png"},
};
// Both messages stay on medit002; the face changes only when the list closes.
const CxAnimCommand kMedit3[] = {
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.2f, kNext, kSay, "msg_mewo"},
    {1.5f, kNext, kSay, "msg_tojireba"},
    {1.0f, kNew, kFace, "cface_medit001.png"},
};
// Has the face order of kMedit6 and kMedit8: two messages, and medit001 at both ends.
const CxAnimCommand kMedit4[] = {
    {0.0f, kNext, kFace, "cface_medit001.png"},
    {1.5f, kNext, kSay, "msg_utyuni"},
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.5f, kNext, kSay, "msg_higgusu"},
    {0.8f, kNew, kFace, "cface_medit001.png"},
};
// The reverse of kMedit4, with medit002 at both ends and medit001 under the second message.
const CxAnimCommand kMedit5[] = {
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.4f, kNext, kSay, "msg_hitoyoni"},
    {0.0f, kNext, kFace, "cface_medit001.png"},
    {1.6f, kNext, kSay, "msg_houkai"},
    {0.8f, kNew, kFace, "cface_medit002.png"},
};
const CxAnimCommand kMedit6[] = {
    {0.0f, kNext, kFace, "cface_medit001.png"},
    {1.2f, kNext, kSay, "msg_kyouga"},
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.5f, kNext, kSay, "msg_jikanda"},
    {0.8f, kNew, kFace, "cface_medit001.png"},
};
// Three messages under a single face row, so medit002 stays until the closing row.
const CxAnimCommand kMedit7[] = {
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.0f, kNext, kSay, "msg_gameha"},
    {1.0f, kNext, kSay, "msg_itiniti"},
    {1.5f, kNext, kSay, "msg_itijikan"},
    {1.0f, kNew, kFace, "cface_medit001.png"},
};
// Shares msg_dotdotdot with kMoai6.
const CxAnimCommand kMedit8[] = {
    {0.0f, kNext, kFace, "cface_medit001.png"},
    {1.5f, kNext, kSay, "msg_dotdotdot"},
    {0.0f, kNext, kFace, "cface_medit002.png"},
    {1.5f, kNext, kSay, "msg_yapari"},
    {0.8f, kNew, kFace, "cface_medit001.png"},
};
// Fifteen entries, all kCommentRise. kMedit0 has four, kMedit1 three, kMedit2 two and the last six
// lists one each: 4 + 3 + 2 + 6 = 15. The first two lists have no message and hold 7 entries, so
// almost half of the picks, 7 in 15, are silent.
const CxAnimEntry kMeditEntries[] = {
    {kCommentRise, kMedit0}, {kCommentRise, kMedit0}, {kCommentRise, kMedit0}, {kCommentRise, kMedit0},
    {kCommentRise, kMedit1}, {kCommentRise, kMedit1}, {kCommentRise, kMedit1}, {kCommentRise, kMedit2},
    {kCommentRise, kMedit2}, {kCommentRise, kMedit3}, {kCommentRise, kMedit4}, {kCommentRise, kMedit5},
    {kCommentRise, kMedit6}, {kCommentRise, kMedit7}, {kCommentRise, kMedit8},
};

// Character 13: points the way.
const CxAnimCommand kKnob0[] = {
    {1.5f, kNext, kFace, "cface_knob001.png"},
    {0.3f, kNext, kFace, "cface_knob002.png"},
    {0.3f, kNext, kFace, "cface_knob001.png"},
    {1.0f, kNew, kFace, "cface_knob002.png"},
};
// The face goes with the message: knob002 with msg_migi both times and knob001 with msg_hidari.
// Whoever swaps two messages has to swap their face rows as well.
const CxAnimCommand kKnob1[] = {
    {0.0f, kNext, kFace, "cface_knob002.png"},
    {0.8f, kNext, kSay, "msg_migi"},
    {0.0f, kNext, kFace, "cface_knob001.png"},
    {0.8f, kNext, kSay, "msg_hidari"},
    {0.0f, kNext, kFace, "cface_knob002.png"},
    {0.8f, kNext, kSay, "msg_migi"},
    {0.6f, kNew, kFace, "cface_knob001.png"},
};
// Opens and closes on knob001, as kKnob4 does, so either can follow the other without a change of
// face.
const CxAnimCommand kKnob2[] = {
    {0.0f, kNext, kFace, "cface_knob001.png"},
    {1.0f, kNext, kSay, "msg_ataru"},
    {0.0f, kNext, kFace, "cface_knob002.png"},
    {1.4f, kNext, kSay, "msg_gibu"},
    {0.6f, kNew, kFace, "cface_knob001.png"},
};
// msg_titi and msg_isuta share the knob001 row above them, and a message put between them would
// fall under that face too.
const CxAnimCommand kKnob3[] = {
    {0.0f, kNext, kFace, "cface_knob002.png"},
    {0.6f, kNext, kSay, "msg_sli"},
    {0.0f, kNext, kFace, "cface_knob001.png"},
    {1.2f, kNext, kSay, "msg_titi"},
    {1.2f, kNext, kSay, "msg_isuta"},
    {0.7f, kNew, kFace, "cface_knob002.png"},
};
const CxAnimCommand kKnob4[] = {
    {0.0f, kNext, kFace, "cface_knob001.png"},
    {1.2f, kNext, kSay, "msg_itajyan"},
    {0.0f, kNext, kFace, "cface_knob002.png"},
    {1.4f, kNext, kSay, "msg_yonderuno"},
    {0.8f, kNew, kFace, "cface_knob001.png"},
};
// With only seven entries, one more or less shifts the shares a good deal. kKnob0 and kKnob1 have
// 2 in 7 each, about 29 %, and the others 1 in 7, about 14 %; an eighth entry would bring these
// down to 25 % and 12.5 %. kKnob0 is the one list without a message.
const CxAnimEntry kKnobEntries[] = {
    {kCommentRise, kKnob0}, {kCommentRise, kKnob0}, {kCommentRise, kKnob1}, {kCommentRise, kKnob1},
    {kCommentRise, kKnob2}, {kCommentRise, kKnob3}, {kCommentRise, kKnob4},
};

// Character 14: yells.
const CxAnimCommand kShout0[] = {
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.0f, kNext, kSay, "msg_gora"},
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {1.2f, kNext, kSay, "msg_booo"},
    {0.8f, kNew, kFace, "cface_shout003.png"},
};
// Every message here also occurs under another character: msg_atamani in kRage2, msg_dareda in
// kTalk2 and msg_yamere in kShame3.
const CxAnimCommand kShout1[] = {
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {1.2f, kNext, kSay, "msg_atamani"},
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {1.0f, kNext, kSay, "msg_dareda"},
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.2f, kNext, kSay, "msg_yamere"},
    {0.6f, kNew, kFace, "cface_shout002.png"},
};
// msg_butubutu1 and msg_butubutu2 run on as a pair under one face. msg_nanda is shared with
// kRage2.
const CxAnimCommand kShout2[] = {
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.0f, kNext, kSay, "msg_butubutu1"},
    {1.0f, kNext, kSay, "msg_butubutu2"},
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {1.2f, kNext, kSay, "msg_nanda"},
    {0.6f, kNew, kFace, "cface_shout002.png"},
};
// Starts and ends on shout003, and so does kShout6.
const CxAnimCommand kShout3[] = {
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {0.8f, kNext, kSay, "msg_syatuta"},
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.0f, kNext, kSay, "msg_oshisyatuta"},
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {1.2f, kNext, kSay, "msg_syatate"},
    {0.6f, kNew, kFace, "cface_shout003.png"},
};
// The only list of this character that closes on shout001, the face that kShout0, kShout2, kShout5
// and kShout7 open on.
const CxAnimCommand kShout4[] = {
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {0.6f, kNext, kSay, "msg_mekyaku"},
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {1.0f, kNext, kSay, "msg_atu"},
    {0.8f, kNew, kFace, "cface_shout001.png"},
};
// The face changes for each of the four messages, so rows have to be moved in pairs, a face
// together with the message below it.
const CxAnimCommand kShout5[] = {
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {0.4f, kNext, kSay, "msg_be"},
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {0.4f, kNext, kSay, "msg_be1"},
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {0.4f, kNext, kSay, "msg_be2"},
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {1.0f, kNext, kSay, "msg_be3"},
    {0.6f, kNew, kFace, "cface_shout002.png"},
};
const CxAnimCommand kShout6[] = {
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {1.0f, kNext, kSay, "msg_bokuno"},
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {1.2f, kNext, kSay, "msg_bokunodot"},
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.2f, kNext, kSay, "msg_baitono"},
    {0.6f, kNew, kFace, "cface_shout003.png"},
};
// msg_fune and msg_ships stand under one face row, the only place in this list where the face does
// not change with the message.
const CxAnimCommand kShout7[] = {
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.2f, kNext, kSay, "msg_damedemo"},
    {0.0f, kNext, kFace, "cface_shout002.png"},
    {1.0f, kNext, kSay, "msg_fukin"},
    {0.0f, kNext, kFace, "cface_shout003.png"},
    {0.8f, kNext, kSay, "msg_fune"},
    {1.0f, kNext, kSay, "msg_ships"},
    {0.0f, kNext, kFace, "cface_shout001.png"},
    {1.2f, kNext, kSay, "msg_nekomimidesu"},
    {0.6f, kNew, kFace, "cface_shout002.png"},
};
// The only table that uses all three modes: six entries are kCommentRise, four kCommentShot and
// one, for kShout5, kCommentEmit. kShout0 has three of the eleven entries, two of them
// kCommentShot, and kShout1 has one under rise and one under shot. Every list has messages, so no
// pick is silent.
const CxAnimEntry kShoutEntries[] = {
    {kCommentRise, kShout0}, {kCommentShot, kShout0}, {kCommentShot, kShout0}, {kCommentRise, kShout1},
    {kCommentShot, kShout1}, {kCommentRise, kShout2}, {kCommentRise, kShout3}, {kCommentShot, kShout4},
    {kCommentEmit, kShout5}, {kCommentRise, kShout6}, {kCommentRise, kShout7},
};

// Character 15: swears in bleeps.
const CxAnimCommand kRage0[] = {
    {0.0f, kNext, kFace, "cface_rage001.png"},
    {0.5f, kNext, kSay, "msg_xxx1"},
    {0.0f, kNext, kFace, "cface_rage002.png"},
    {0.5f, kNext, kSay, "msg_xxx2"},
    {0.0f, kNext, kFace, "cface_rage003.png"},
    {0.5f, kNext, kSay, "msg_xxx3"},
    {0.0f, kNext, kFace, "cface_rage004.png"},
    {1.0f, kNext, kSay, "msg_xxx4"},
    {0.6f, kNew, kFace, "cface_rage001.png"},
};
// Four messages in two pairs, the first under rage002 and the second under rage004.
const CxAnimCommand kRage1[] = {
    {0.0f, kNext, kFace, "cface_rage002.png"},
    {0.4f, kNext, kSay, "msg_xxx20"},
    {0.4f, kNext, kSay, "msg_xxx21"},
    {0.0f, kNext, kFace, "cface_rage004.png"},
    {0.4f, kNext, kSay, "msg_xxx22"},
    {1.0f, kNext, kSay, "msg_xxx23"},
    {0.8f, kNew, kFace, "cface_rage003.png"},
};
// msg_atamani is shared with kShout1 and msg_nanda with kShout2; msg_naikara occurs only here.
const CxAnimCommand kRage2[] = {
    {0.0f, kNext, kFace, "cface_rage003.png"},
    {1.0f, kNext, kSay, "msg_atamani"},
    {0.0f, kNext, kFace, "cface_rage004.png"},
    {1.0f, kNext, kSay, "msg_nanda"},
    {0.0f, kNext, kFace, "cface_rage001.png"},
    {1.2f, kNext, kSay, "msg_naikara"},
    {0.8f, kNew, kFace, "cface_rage002.png"},
};
// Opens and closes on rage004 and passes through the other three faces in order between.
const CxAnimCommand kRage3[] = {
    {0.0f, kNext, kFace, "cface_rage004.png"},
    {0.8f, kNext, kSay, "msg_gukuku"},
    {0.0f, kNext, kFace, "cface_rage001.png"},
    {1.0f, kNext, kSay, "msg_guhihe"},
    {0.0f, kNext, kFace, "cface_rage002.png"},
    {0.8f, kNext, kSay, "msg_buhi"},
    {0.0f, kNext, kFace, "cface_rage003.png"},
    {1.2f, kNext, kSay, "msg_fukahi"},
    {0.6f, kNew, kFace, "cface_rage004.png"},
};
// The shortest table, six entries. kRage0 and kRage1 stand once under each mode and so get a third
// of the picks each; kRage2 and kRage3 get a sixth each. Every list has three or four messages, so
// no pick is silent.
const CxAnimEntry kRageEntries[] = {
    {kCommentRise, kRage0}, {kCommentEmit, kRage0}, {kCommentRise, kRage1}, {kCommentEmit, kRage1},
    {kCommentRise, kRage2}, {kCommentRise, kRage3},
};

// Character 16: waits for something good.
const CxAnimCommand kExpect0[] = {
    {1.5f, kNext, kFace, "cface_expect001.png"},
    {0.5f, kNext, kFace, "cface_expect002.png"},
    {1.0f, kNew, kFace, "cface_expect001.png"},
};
// Has no message; the face goes back and forth between the two pictures on every row.
const CxAnimCommand kExpect1[] = {
    {1.0f, kNext, kFace, "cface_expect002.png"},
    {0.2f, kNext, kFace, "cface_expect001.png"},
    {0.2f, kNext, kFace, "cface_expect002.png"},
    {1.0f, kNew, kFace, "cface_expect001.png"},
};
// msg_mada comes again as the second message of kExpect8.
const CxAnimCommand kExpect2[] = {
    {0.0f, kNext, kFace, "cface_expect001.png"},
    {1.2f, kNext, kSay, "msg_mada"},
    {0.8f, kNew, kFace, "cface_expect002.png"},
};
// kExpect5, kExpect7 and kExpect9 share this face order, while kExpect2, kExpect4 and kExpect6
// have the reverse. A list of one kind therefore follows one of the other without a change of
// face.
const CxAnimCommand kExpect3[] = {
    {0.0f, kNext, kFace, "cface_expect002.png"},
    {1.4f, kNext, kSay, "msg_koremasu"},
    {0.8f, kNew, kFace, "cface_expect001.png"},
};
const CxAnimCommand kExpect4[] = {
    {0.0f, kNext, kFace, "cface_expect001.png"},
    {1.3f, kNext, kSay, "msg_yokumite"},
    {0.9f, kNew, kFace, "cface_expect002.png"},
};
const CxAnimCommand kExpect5[] = {
    {0.0f, kNext, kFace, "cface_expect002.png"},
    {1.5f, kNext, kSay, "msg_hitomi"},
    {0.8f, kNew, kFace, "cface_expect001.png"},
};
const CxAnimCommand kExpect6[] = {
    {0.0f, kNext, kFace, "cface_expect001.png"},
    {1.2f, kNext, kSay, "msg_itanoha"},
    {0.8f, kNew, kFace, "cface_expect002.png"},
};
const CxAnimCommand kExpect7[] = {
    {0.0f, kNext, kFace, "cface_expect002.png"},
    {1.4f, kNext, kSay, "msg_naikedo"},
    {0.8f, kNew, kFace, "cface_expect001.png"},
};
// The only list of this character with two messages, and with kExpect0 the only one that has
// expect001 at both ends.
const CxAnimCommand kExpect8[] = {
    {0.0f, kNext, kFace, "cface_expect001.png"},
    {1.2f, kNext, kSay, "msg_aruw"},
    {0.0f, kNext, kFace, "cface_expect002.png"},
    {1.0f, kNext, kSay, "msg_mada"},
    {0.6f, kNew, kFace, "cface_expect001.png"},
};
const CxAnimCommand kExpect9[] = {
    {0.0f, kNext, kFace, "cface_expect002.png"},
    {1.5f, kNext, kSay, "msg_char_dogfoot"},
    {0.8f, kNew, kFace, "cface_expect001.png"},
};
// The longest table, sixteen entries split evenly between kCommentRise and kCommentEmit. kExpect0
// has four, kExpect1 three, kExpect2 two and the other seven one each: 4 + 3 + 2 + 7 = 16. The
// first two have no message, so 7 picks in 16 are silent. msg_mada can come from kExpect2 or
// kExpect8, 3 picks in 16.
const CxAnimEntry kExpectEntries[] = {
    {kCommentRise, kExpect0}, {kCommentRise, kExpect0}, {kCommentEmit, kExpect0}, {kCommentEmit, kExpect0},
    {kCommentRise, kExpect1}, {kCommentEmit, kExpect1}, {kCommentEmit, kExpect1}, {kCommentRise, kExpect2},
    {kCommentEmit, kExpect2}, {kCommentRise, kExpect3}, {kCommentEmit, kExpect4}, {kCommentRise, kExpect5},
    {kCommentEmit, kExpect6}, {kCommentRise, kExpect7}, {kCommentEmit, kExpect8}, {kCommentRise, kExpect9},
};

// Character 17: cracks jokes and giggles.
const CxAnimCommand kJoke0[] = {
    {0.0f, kNext, kFace, "cface_joke001.png"},
    {1.2f, kNext, kSay, "msg_futonga"},
    {0.0f, kNext, kFace, "cface_joke002.png"},
    {1.5f, kNext, kSay, "msg_futonda"},
    {0.0f, kNext, kFace, "cface_joke003.png"},
    {1.0f, kNext, kSay, "msg_www"},
    {0.6f, kNew, kFace, "cface_joke004.png"},
};
// Five messages under three face rows: two on joke002, one on joke003 and two on joke004.
const CxAnimCommand kJoke1[] = {
    {0.0f, kNext, kFace, "cface_joke002.png"},
    {1.1f, kNext, kSay, "msg_hayaokiha"},
    {1.1f, kNext, kSay, "msg_sanmonno"},
    {0.0f, kNext, kFace, "cface_joke003.png"},
    {1.2f, kNext, kSay, "msg_tokuw"},
    {0.0f, kNext, kFace, "cface_joke004.png"},
    {0.8f, kNext, kSay, "msg_awww"},
    {0.8f, kNext, kSay, "msg_dewww"},
    {0.5f, kNew, kFace, "cface_joke001.png"},
};
// The last three messages, from msg_yasuikawww on, share the joke004 row.
const CxAnimCommand kJoke2[] = {
    {0.0f, kNext, kFace, "cface_joke003.png"},
    {1.0f, kNext, kSay, "msg_konosuika"},
    {0.0f, kNext, kFace, "cface_joke001.png"},
    {1.2f, kNext, kSay, "msg_yasuika"},
    {0.0f, kNext, kFace, "cface_joke004.png"},
    {1.0f, kNext, kSay, "msg_yasuikawww"},
    {0.8f, kNext, kSay, "msg_gawww"},
    {0.8f, kNext, kSay, "msg_gowww"},
    {0.5f, kNew, kFace, "cface_joke002.png"},
};
// The last four messages run on under joke003. The list opens and closes on joke004, the face that
// kJoke0 closes on.
const CxAnimCommand kJoke3[] = {
    {0.0f, kNext, kFace, "cface_joke004.png"},
    {1.2f, kNext, kSay, "msg_385kei"},
    {0.0f, kNext, kFace, "cface_joke002.png"},
    {1.2f, kNext, kSay, "msg_reezundesu"},
    {0.0f, kNext, kFace, "cface_joke001.png"},
    {1.2f, kNext, kSay, "msg_char_guruguru"},
    {0.0f, kNext, kFace, "cface_joke003.png"},
    {0.6f, kNext, kSay, "msg_gozawww"},
    {0.6f, kNext, kSay, "msg_iwww"},
    {0.6f, kNext, kSay, "msg_maawww"},
    {0.6f, kNext, kSay, "msg_mawww"},
    {0.5f, kNew, kFace, "cface_joke004.png"},
};
// The longest list of all, 24 rows: 17 messages and 7 face rows. The first face has two messages,
// and the next five have three each, 2 + 5 × 3 = 17, before joke003 closes.
const CxAnimCommand kJoke4[] = {
    {0.0f, kNext, kFace, "cface_joke001.png"},
    {0.5f, kNext, kSay, "msg_mewww"},
    {0.5f, kNext, kSay, "msg_mowww"},
    {0.0f, kNext, kFace, "cface_joke002.png"},
    {0.5f, kNext, kSay, "msg_nawww"},
    {0.5f, kNext, kSay, "msg_newww1"},
    {0.5f, kNext, kSay, "msg_newww2"},
    {0.0f, kNext, kFace, "cface_joke003.png"},
    {0.5f, kNext, kSay, "msg_nwww1"},
    {0.5f, kNext, kSay, "msg_nwww2"},
    {0.5f, kNext, kSay, "msg_owww"},
    {0.0f, kNext, kFace, "cface_joke004.png"},
    {0.5f, kNext, kSay, "msg_riwww"},
    {0.5f, kNext, kSay, "msg_sewww"},
    {0.5f, kNext, kSay, "msg_siwww"},
    {0.0f, kNext, kFace, "cface_joke001.png"},
    {0.5f, kNext, kSay, "msg_suwww1"},
    {0.5f, kNext, kSay, "msg_suwww2"},
    {0.5f, kNext, kSay, "msg_tewww"},
    {0.0f, kNext, kFace, "cface_joke002.png"},
    {0.5f, kNext, kSay, "msg_towww"},
    {0.5f, kNext, kSay, "msg_uwww"},
    {0.8f, kNext, kSay, "msg_yowww"},
    {0.6f, kNew, kFace, "cface_joke003.png"},
};
// Seven entries: kJoke0 and kJoke1 stand once under each mode, 2 picks in 7 each, and the other
// three lists once. The long kJoke4 therefore comes up in 1 pick of 7. Every list has messages.
const CxAnimEntry kJokeEntries[] = {
    {kCommentRise, kJoke0}, {kCommentEmit, kJoke0}, {kCommentRise, kJoke1}, {kCommentEmit, kJoke1},
    {kCommentRise, kJoke2}, {kCommentEmit, kJoke3}, {kCommentRise, kJoke4},
};

}  // namespace

// The position in this array is the character number, so rows must keep their order and a new
// character belongs at the end, together with a higher kCartonCharacterCount. Too many rows for
// that count fail to compile, but too few do not: the remaining characters would be zero-filled,
// with no entries and a null pointer. std::size counts entries and not lists, repeats included, so
// kLaughEntries gives 15 for its nine lists and the count follows when a table grows.
const CxAnimChar kCartonCharacters[kCartonCharacterCount] = {
    {static_cast<uint32_t>(std::size(kLaughEntries)), kLaughEntries},
    {static_cast<uint32_t>(std::size(kTalkEntries)), kTalkEntries},
    {static_cast<uint32_t>(std::size(kThinkEntries)), kThinkEntries},
    {static_cast<uint32_t>(std::size(kBoastEntries)), kBoastEntries},
    {static_cast<uint32_t>(std::size(kCalmEntries)), kCalmEntries},
    {static_cast<uint32_t>(std::size(kBoistEntries)), kBoistEntries},
    {static_cast<uint32_t>(std::size(kTearsEntries)), kTearsEntries},
    {static_cast<uint32_t>(std::size(kDrowseEntries)), kDrowseEntries},
    {static_cast<uint32_t>(std::size(kMoaiEntries)), kMoaiEntries},
    {static_cast<uint32_t>(std::size(kDullEntries)), kDullEntries},
    {static_cast<uint32_t>(std::size(kEatEntries)), kEatEntries},
    {static_cast<uint32_t>(std::size(kShameEntries)), kShameEntries},
    {static_cast<uint32_t>(std::size(kMeditEntries)), kMeditEntries},
    {static_cast<uint32_t>(std::size(kKnobEntries)), kKnobEntries},
    {static_cast<uint32_t>(std::size(kShoutEntries)), kShoutEntries},
    {static_cast<uint32_t>(std::size(kRageEntries)), kRageEntries},
    {static_cast<uint32_t>(std::size(kExpectEntries)), kExpectEntries},
    {static_cast<uint32_t>(std::size(kJokeEntries)), kJokeEntries},
};
