<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnalysisRow</name>
    <message>
        <source>W%1</source>
        <extracomment>Analysis row, over a column: a win, four falls on the mover&apos;s move %1. One letter.</extracomment>
        <translation>G%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <extracomment>Analysis row, over a column: a loss, four falls on the opponent&apos;s move %1. One letter.</extracomment>
        <translation>P%1</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Analysis row, over a column: a draw. One letter.</extracomment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Score: Win in %1</source>
        <translation>Score : gagne en %1</translation>
    </message>
    <message>
        <source>Score: Lose in %1</source>
        <translation>Score : perd en %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Moves/second: %1k</source>
        <translation>Coups/seconde : %1k</translation>
    </message>
    <message>
        <source>Total Moves: %1</source>
        <translation>Coups au total : %1</translation>
    </message>
    <message>
        <source>I think, therefore I am</source>
        <translation>Je pense, donc je suis</translation>
    </message>
    <message>
        <source>Hmmm, now what are you up to?</source>
        <translation>Hmmm, qu&apos;est-ce que tu mijotes encore ?</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day!</source>
        <translation>Dépêche-toi, on n&apos;a pas toute la journée !</translation>
    </message>
    <message>
        <source>Hurry up, we don&apos;t have all day! Well, actually I have :)</source>
        <translation>Dépêche-toi, on n&apos;a pas toute la journée ! Enfin, moi si :)</translation>
    </message>
    <message>
        <source>Decisions, decisions...</source>
        <translation>Choisir, toujours choisir...</translation>
    </message>
    <message>
        <source>So how&apos;s the weather down there?</source>
        <translation>Alors, quel temps fait-il en bas ?</translation>
    </message>
    <message>
        <source>Nice day, isn&apos;t it?</source>
        <translation>Belle journée, non ?</translation>
    </message>
    <message>
        <source>Tick... tick... tick....</source>
        <translation>Tic... tac... tic....</translation>
    </message>
    <message>
        <source>La la la, la la laaaa</source>
        <translation>La la la, la la laaaa</translation>
    </message>
    <message>
        <source>Ribbit, ribbit...</source>
        <translation>Croa, croa...</translation>
    </message>
    <message>
        <source>Is this going to take all day?</source>
        <translation>Ça va durer toute la journée ?</translation>
    </message>
    <message>
        <source>Interesting move...</source>
        <translation>Coup intéressant...</translation>
    </message>
    <message>
        <source>I thought you&apos;d play that</source>
        <translation>Je savais que tu jouerais ça</translation>
    </message>
    <message>
        <source>Now why on earth did you make that move?</source>
        <translation>Mais pourquoi diable as-tu joué ce coup ?</translation>
    </message>
    <message>
        <source>I always wanted to be a musician</source>
        <translation>J&apos;ai toujours voulu être musicien</translation>
    </message>
    <message>
        <source>Are you just going to sit there, or make a move?</source>
        <translation>Tu comptes rester assis là, ou tu joues ?</translation>
    </message>
    <message>
        <source>I was bo-horn under a waaan-dring star...</source>
        <translation>Je suis né-é sous une é-toi-le vaga-a-bonde...</translation>
    </message>
    <message>
        <source>Now why did you do that?</source>
        <translation>Pourquoi as-tu fait ça ?</translation>
    </message>
    <message>
        <source>La di dah!</source>
        <translation>Tralala !</translation>
    </message>
    <message>
        <source>Are we there yet?</source>
        <translation>On est bientôt arrivés ?</translation>
    </message>
    <message>
        <source>All work and no play makes Jack a dull boy</source>
        <translation>Un tiens vaut mieux que deux tu l&apos;auras</translation>
    </message>
    <message>
        <source>What is your strategy?</source>
        <translation>Quelle est ta stratégie ?</translation>
    </message>
    <message>
        <source>Can&apos;t fool me with tactics!</source>
        <translation>Ta tactique ne me trompera pas !</translation>
    </message>
    <message>
        <source>I see what you mean</source>
        <translation>Je vois où tu veux en venir</translation>
    </message>
    <message>
        <source>Yes, yes...</source>
        <translation>Oui, oui...</translation>
    </message>
    <message>
        <source>And here we are</source>
        <translation>Et nous y voilà</translation>
    </message>
    <message>
        <source>And there you are</source>
        <translation>Et te voilà</translation>
    </message>
    <message>
        <source>I&apos;m feeling very hot suddenly</source>
        <translation>J&apos;ai soudain très chaud</translation>
    </message>
    <message>
        <source>So, what are you up to?</source>
        <translation>Alors, tu prépares quoi ?</translation>
    </message>
    <message>
        <source>Tell me more about yourself</source>
        <translation>Parle-moi un peu de toi</translation>
    </message>
    <message>
        <source>I&apos;m not very good with small talk...</source>
        <translation>Je ne suis pas doué pour les banalités...</translation>
    </message>
    <message>
        <source>Do I have to do all the talking around here?</source>
        <translation>C&apos;est toujours moi qui fais la conversation ici ?</translation>
    </message>
    <message>
        <source>Have you done something with your hair?</source>
        <translation>Tu as changé de coiffure ?</translation>
    </message>
    <message>
        <source>Once a PC, always a PC</source>
        <translation>PC un jour, PC toujours</translation>
    </message>
    <message>
        <source>Sometimes I surprise myself</source>
        <translation>Parfois, je me surprends moi-même</translation>
    </message>
    <message>
        <source>Can&apos;t teach an old dog new tricks!</source>
        <translation>On n&apos;apprend pas à un vieux singe à faire la grimace !</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen that move before?</source>
        <translation>Je n&apos;ai pas déjà vu ce coup quelque part ?</translation>
    </message>
    <message>
        <source>Quick, what&apos;s the square root of 7832?</source>
        <translation>Vite, quelle est la racine carrée de 7832 ?</translation>
    </message>
    <message>
        <source>Haven&apos;t I seen you before?</source>
        <translation>On ne s&apos;est pas déjà vus quelque part ?</translation>
    </message>
    <message>
        <source>Nice day for a braai...</source>
        <translation>Beau temps pour un barbecue...</translation>
    </message>
    <message>
        <source>So, this is how you want to play!</source>
        <translation>Ah, c&apos;est comme ça que tu veux jouer !</translation>
    </message>
    <message>
        <source>Are you ready for my master plan?</source>
        <translation>Prêt pour mon plan diabolique ?</translation>
    </message>
    <message>
        <source>Rome wasn&apos;t build in a day, you know</source>
        <translation>Rome ne s&apos;est pas faite en un jour, tu sais</translation>
    </message>
    <message>
        <source>I think you&apos;ve go something on your nose</source>
        <translation>Je crois que tu as quelque chose sur le nez</translation>
    </message>
    <message>
        <source>Do you like my hat?</source>
        <translation>Tu aimes mon chapeau ?</translation>
    </message>
    <message>
        <source>I&apos;m so glad you came - the CDROM wanted to make a move on me!</source>
        <translation>Heureusement que tu es là - le lecteur de CD-ROM me faisait des avances !</translation>
    </message>
    <message>
        <source>Tell the hard drive to stop it!</source>
        <translation>Dis au disque dur d&apos;arrêter ça !</translation>
    </message>
    <message>
        <source>Do I smell something burning?</source>
        <translation>Ça ne sent pas le brûlé ?</translation>
    </message>
    <message>
        <source>Any new gossip I might be interested in?</source>
        <translation>Des potins qui pourraient m&apos;intéresser ?</translation>
    </message>
    <message>
        <source>Know any good jokes?</source>
        <translation>Tu connais une bonne blague ?</translation>
    </message>
    <message>
        <source>When I grow up, I want to be a chess player</source>
        <translation>Quand je serai grand, je serai joueur d&apos;échecs</translation>
    </message>
    <message>
        <source>Some days I just don&apos;t feel like booting up</source>
        <translation>Certains jours, je n&apos;ai pas envie de démarrer</translation>
    </message>
    <message>
        <source>I&apos;ve been watching you for quite some time now, Mr Anderson...</source>
        <translation>Je vous observe depuis un certain temps, Monsieur Anderson...</translation>
    </message>
    <message>
        <source>Why do I get a feeling of deja vu?</source>
        <translation>Pourquoi ai-je une impression de déjà-vu ?</translation>
    </message>
    <message>
        <source>Careful, it&apos;s slippery out here!</source>
        <translation>Attention, ça glisse par ici !</translation>
    </message>
    <message>
        <source>Have you been practising?</source>
        <translation>Tu t&apos;es entraîné ou quoi ?</translation>
    </message>
    <message>
        <source>Please don&apos;t kill me, I&apos;m just an innocent, household PC! </source>
        <translation>Pitié, ne me tue pas, je ne suis qu&apos;un innocent PC de salon ! </translation>
    </message>
    <message>
        <source>The force is strong with this one</source>
        <translation>La Force est puissante chez celui-ci</translation>
    </message>
    <message>
        <source>Some you win, some you lose!</source>
        <translation>On gagne, on perd !</translation>
    </message>
    <message>
        <source>My whole world is tumbling down!</source>
        <translation>Tout mon monde s&apos;écroule !</translation>
    </message>
    <message>
        <source>I will take revenge with my next game.</source>
        <translation>Je prendrai ma revanche à la prochaine partie.</translation>
    </message>
    <message>
        <source>You must try chess!</source>
        <translation>Tu devrais essayer les échecs !</translation>
    </message>
    <message>
        <source>You&apos;re way too good for me!</source>
        <translation>Tu es bien trop fort pour moi !</translation>
    </message>
    <message>
        <source>I salute you!</source>
        <translation>Chapeau bas !</translation>
    </message>
    <message>
        <source>Wow, that was good!</source>
        <translation>Waouh, bien joué !</translation>
    </message>
    <message>
        <source>I&apos;m not worthy!</source>
        <translation>Je ne suis pas digne !</translation>
    </message>
    <message>
        <source>You are a good player!</source>
        <translation>Tu joues bien !</translation>
    </message>
    <message>
        <source>When I grow up, I want to be as good as you are.</source>
        <translation>Quand je serai grand, je veux être aussi fort que toi.</translation>
    </message>
    <message>
        <source>I will crush you like a fly!</source>
        <translation>Je vais t&apos;écraser comme une mouche !</translation>
    </message>
    <message>
        <source>I is invisible!!!</source>
        <translation>Moi être invisible !!!</translation>
    </message>
    <message>
        <source>Taste my wrath!</source>
        <translation>Goûte à ma colère !</translation>
    </message>
    <message>
        <source>Santa is going to get you! Ho ha ha!!!</source>
        <translation>Le père Noël va t&apos;attraper ! Ho ha ha !!!</translation>
    </message>
    <message>
        <source>Rambo, you came here to DIE!!!</source>
        <translation>Rambo, tu es venu ici pour MOURIR !!!</translation>
    </message>
    <message>
        <source>Some I win, some you lose!</source>
        <translation>Je gagne, tu perds !</translation>
    </message>
    <message>
        <source>They predicted thundershowers today...</source>
        <translation>Ils ont annoncé des orages pour aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>And the winner is.... Me!</source>
        <translation>Et le gagnant est.... moi !</translation>
    </message>
    <message>
        <source>Better luck next time!</source>
        <translation>Plus de chance la prochaine fois !</translation>
    </message>
    <message>
        <source>Thanks for boosting my morale!</source>
        <translation>Merci de me remonter le moral !</translation>
    </message>
    <message>
        <source>I can&apos;t wait for my next victim!</source>
        <translation>Vivement ma prochaine victime !</translation>
    </message>
    <message>
        <source>Romeo must die!</source>
        <translation>Roméo doit mourir !</translation>
    </message>
    <message>
        <source>Who&apos;s your daddy!</source>
        <translation>C&apos;est qui le patron !</translation>
    </message>
    <message>
        <source>The Fourfall is coming to get you!</source>
        <translation>Le Fourfall vient te chercher !</translation>
    </message>
    <message>
        <source>Your Move</source>
        <translation>À toi de jouer</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
    <message>
        <source>You`ve Won!</source>
        <translation>Tu as gagné !</translation>
    </message>
    <message>
        <source>You`ve Lost</source>
        <translation>Tu as perdu</translation>
    </message>
    <message>
        <source>Let the games begin!</source>
        <translation>Que la partie commence !</translation>
    </message>
    <message>
        <source>Best play: a draw</source>
        <translation>Meilleur jeu : nulle</translation>
    </message>
    <message>
        <source>This move wins</source>
        <translation>Ce coup gagne</translation>
    </message>
    <message>
        <source>Computer&apos;s next move wins</source>
        <translation>L&apos;ordinateur gagne de suite</translation>
    </message>
    <message>
        <source>Your %1st move wins</source>
        <translation>Votre coup n° %1 gagne</translation>
    </message>
    <message>
        <source>Your %1nd move wins</source>
        <translation>Votre coup n° %1 gagne</translation>
    </message>
    <message>
        <source>Your %1rd move wins</source>
        <translation>Votre coup n° %1 gagne</translation>
    </message>
    <message>
        <source>Your %1th move wins</source>
        <translation>Votre coup n° %1 gagne</translation>
    </message>
    <message>
        <source>Computer&apos;s %1st move wins</source>
        <translation>L&apos;ordinateur gagne en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1nd move wins</source>
        <translation>L&apos;ordinateur gagne en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1rd move wins</source>
        <translation>L&apos;ordinateur gagne en %1</translation>
    </message>
    <message>
        <source>Computer&apos;s %1th move wins</source>
        <translation>L&apos;ordinateur gagne en %1</translation>
    </message>
    <message>
        <source>Finding the best move...</source>
        <translation>Recherche du meilleur coup...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© 2026 the Fourfall team</source>
        <translation>© 2026 l&apos;équipe Fourfall</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Voir %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccess</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Your stone (Red)</source>
        <translation>Ton pion (rouge)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Red)</source>
        <translation>Pion de l&apos;ordinateur (rouge)</translation>
    </message>
    <message>
        <source>Your stone (Blue)</source>
        <translation>Ton pion (bleu)</translation>
    </message>
    <message>
        <source>The computer&apos;s stone (Blue)</source>
        <translation>Pion de l&apos;ordinateur (bleu)</translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <translation>%1, colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>The computer played column %1, row %2.</source>
        <translation>L&apos;ordinateur a joué colonne %1, rangée %2.</translation>
    </message>
    <message>
        <source>You played column %1, row %2.</source>
        <translation>Tu as joué colonne %1, rangée %2.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Le plateau est plein.</translation>
    </message>
</context>
<context>
    <name>TfrmFourfall</name>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Think Output:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Chatterbox</source>
        <translation>Bavard</translation>
    </message>
    <message>
        <source>Search info</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Think Output</source>
        <translation>Réflexions</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Moves taken back: %1.</source>
        <translation>Coups annulés : %1.</translation>
    </message>
    <message>
        <source>Please re-install Fourfall!</source>
        <translation>Veuillez réinstaller Fourfall !</translation>
    </message>
</context>
<context>
    <name>TsuiForm</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu de la fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximise</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
