package com.pellan.vomal.zellrun;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.stream.Stream;

import javax.xml.parsers.DocumentBuilderFactory;

import org.w3c.dom.Element;
import org.w3c.dom.Node;

import com.pellan.vomal.zellrun.PlatformBridge.Call;

// Loads the game library into this plain Java process as the phone does, plays the game headless
// from the start-up to the title, opens the leaderboard and shares the records, and checks every
// call the bridge receives and every value the activity reads. Exits with 1 when a check fails.
public final class BridgeHarness {
    // A phone-sized view: 1080 x 1920 pixels for the 640 x 1024 design.
    private static final int kWidth = 1080;
    private static final int kHeight = 1920;
    private static final int kBoardCount = 8;

    // The earlier session: four launches, two stages cleared with five stars, a Dura best run.
    private static final int kEarlierBoots = 4;
    private static final int[] kHighScores = {1200, 950};
    private static final int kDuraStages = 12;
    private static final int kDuraScore = 3456;
    // What the leaderboards read after it: total score and five-star count, the same for world 0
    // (both stages lie in it), nothing for world 1, then the Dura best.
    private static final int kScore = Arrays.stream(kHighScores).sum();
    private static final int kStars5 = kHighScores.length;
    private static final int[] kPending = {kScore, kStars5, kScore, kStars5, 0, 0, kDuraStages, kDuraScore};

    // Frames for the splash and the fade to the title, and for a page turn or a panel to settle.
    private static final int kStartUpFrames = 120;
    private static final int kSettleFrames = 90;

    private final PlatformBridge bridge = PlatformBridge.get();
    private final ZellrunActivity activity = new ZellrunActivity();
    private final List<String> failures = new ArrayList<>();
    private int passed;

    public static void main(String[] args) throws Exception {
        String content = System.getenv("ZELLRUN_CONTENT_DIR");
        if (content == null || !new File(content, "string-ja.xml").isFile()) {
            System.err.println("ZELLRUN_CONTENT_DIR must name the content pack");
            System.exit(2);
        }
        ZellrunActivity.loadLibrary();
        Path data = Files.createTempDirectory("zellrun-java-");
        BridgeHarness harness = new BridgeHarness();
        try {
            harness.run(content, data);
        } catch (Stopped stopped) {
            System.out.println(stopped.getMessage());
        } finally {
            TestDrive.stop();
            deleteTree(data);
        }
        System.out.printf("%d passed, %d failed%n", harness.passed, harness.failures.size());
        System.exit(harness.failures.isEmpty() ? 0 : 1);
    }

    private void run(String content, Path data) throws Exception {
        require("the earlier session's save is written",
                TestDrive.writeEarlierSave(data.toString(), kEarlierBoots, kHighScores, kDuraStages, kDuraScore));
        require("the game launches", TestDrive.start(content, data.toString(), true, kWidth, kHeight));
        TestDrive.step(kStartUpFrames);

        // The title asks for its banner and for the records to be sent; the launch notice follows.
        expectCalls("start-up to the title", Call.of("requestShowBannerAd"), Call.of("requestSendRecordToScoreBoard"),
                    Call.of("onNativeLaunch"));
        expect("boot count", kEarlierBoots + 1, activity.getBootCount());
        // Pixels per design unit: the design grows to the view's aspect, so the narrower side sets it.
        float scale = activity.getViewScale();
        expect("view scale " + scale, true, Math.abs(scale - Math.min(kWidth / 640f, kHeight / 1024f)) < 1e-5f);

        // What the bridge does for the records: read every board, submit it, confirm it.
        expect("pending leaderboard values", Arrays.toString(kPending), Arrays.toString(boards()));
        for (int board = 0; board < kBoardCount; ++board) {
            expect("confirming board " + board, 1, activity.setSyncedRecordForRanking(board));
        }
        expect("leaderboard values once confirmed", Arrays.toString(new int[kBoardCount]), Arrays.toString(boards()));
        for (int board : new int[] {kBoardCount, -1}) {
            expect("reading board " + board, 0, activity.getRecordForRanking(board));
            expect("confirming board " + board, 0, activity.setSyncedRecordForRanking(board));
        }
        expect("second record set", 0, activity.getRecordForRanking2nd());

        // The leaderboard button of the world page raises every non-zero value again.
        tap("tu_btn_start.png");
        TestDrive.step(kSettleFrames);
        tap("tu_btn_ranking_and.png");
        expectCalls("leaderboard button", Call.of("requestShowScoreBoard"));
        expect("leaderboard values for the leaderboard", Arrays.toString(kPending), Arrays.toString(boards()));
        expect("confirming the total score", 1, activity.setSyncedRecordForRanking(0));
        int[] afterOne = kPending.clone();
        afterOne[0] = 0;
        expect("one board confirmed", Arrays.toString(afterOne), Arrays.toString(boards()));

        // The records panel's share button: the Japanese share text and the short store link.
        tap("tu_btn_share.png");
        TestDrive.step(kSettleFrames);
        tap("cu_btn_tw.png");
        File strings = new File(content, "string-ja.xml");
        String shared = text(strings, "sns_share") + "\n" + text(strings, "market_url_short_and");
        expect("the share text is not plain ASCII", true, shared.chars().anyMatch(c -> c > 0x7f));
        expectCalls("share button", Call.of("requestSendSnsMsg", 1, shared));
    }

    private int[] boards() {
        int[] values = new int[kBoardCount];
        for (int board = 0; board < kBoardCount; ++board) values[board] = activity.getRecordForRanking(board);
        return values;
    }

    private void tap(String picture) {
        require("a button showing " + picture, TestDrive.tapButton(picture));
    }

    private void expectCalls(String what, Call... expected) {
        expect(what, List.of(expected), bridge.takeCalls());
    }

    private void expect(String what, Object expected, Object actual) {
        if (Objects.equals(expected, actual)) {
            ++passed;
            return;
        }
        failures.add(what);
        System.out.printf("FAILED %s%n  expected: %s%n  actual:   %s%n", what, expected, actual);
    }

    // A check the rest of the run depends on: stops it when it fails.
    private void require(String what, boolean holds) {
        expect(what, true, holds);
        if (!holds) throw new Stopped("cannot go on without " + what);
    }

    private static final class Stopped extends RuntimeException {
        private static final long serialVersionUID = 1L;

        Stopped(String message) {
            super(message);
        }
    }

    // The text of `key` in a string table (a property list of key and string elements).
    private static String text(File table, String key) throws Exception {
        DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
        factory.setFeature("http://apache.org/xml/features/nonvalidating/load-external-dtd", false);
        Element dict = (Element) factory.newDocumentBuilder().parse(table).getElementsByTagName("dict").item(0);
        for (Node node = dict.getFirstChild(); node != null; node = node.getNextSibling()) {
            if (!"key".equals(node.getNodeName()) || !key.equals(node.getTextContent())) continue;
            Node value = node.getNextSibling();
            while (value != null && value.getNodeType() != Node.ELEMENT_NODE) value = value.getNextSibling();
            if (value != null) return value.getTextContent();
        }
        throw new IllegalStateException(table + " has no text for " + key);
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) Files.delete(path);
        }
    }
}
